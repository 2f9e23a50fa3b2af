// The street types of the type list: the canonical word, then the abbreviations
// under which the index writes that type at the end of a name, upper case and
// without their trailing period. Unused slots hold "" and come last.
#include "data/gazetteer.h"

const char* const street_types[][STREET_TYPE_SLOTS] = {
    {"AUTOROUTE", "ARTE", "", "", ""},
    {"AVENUE", "AVE", "AV", "", ""},
    {"BOULEVARD", "BLVD", "BVD", "", ""},
    {"CHEMIN", "CH", "", "", ""},
    {"CIRCLE", "CIR", "CL", "", ""},
    {"CRESCENT", "CR", "CRE", "CRES", ""},
    {"DRIVE", "DR", "", "", ""},
    {"IMPASSE", "IMP", "", "", ""},
    {"LANE", "LANES", "LN", "LANEWAY", "LNWY"},
    {"LINE", "LN", "", "", ""},
    {"PARK", "PARKLANE", "PARKWAY", "PK", "PKWY"},
    {"PLACE", "PL", "PLACEWAY", "", ""},
    {"RIDGE", "RI", "", "", ""},
    {"ROAD", "RD", "", "", ""},
    {"STREET", "ST", "", "", ""},
    {"TERRASSE", "TSSE", "", "", ""},
    {"VOIE", "", "", "", ""},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

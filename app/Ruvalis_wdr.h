// The main window's content: the layout of the search panel, the identifiers
// of its controls, and the compiled-in artwork.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/wx.h>

// Window identifiers
const int ID_STREET_ENTRY = 1000;
const int ID_TYPE_ENTRY = 1001;
const int ID_DIR_ENTRY = 1002;
const int ID_COMMUNITY_ENTRY = 1003;
const int ID_SEARCH = 1009;
const int ID_RESULT_GRID = 1010;
const int ID_STATICBITMAP = 10000;
const int ID_TEXT = 10001;  // shared by all four column captions

// Banner indexes for RuvalisHeader
const int ID_BITMAP_TOR = 1;
const int ID_BITMAP_VAN = 2;
const int ID_BITMAP_MTL = 3;

// Faces of the search button, by language, for SearchButtonBundle
const int ID_FACE_EN = 0;  // "Search", the face SearchButton(0) gives
const int ID_FACE_FR = 1;  // "Rechercher"

// Builds every control of the search panel on parent and answers the top
// sizer. With set_sizer the sizer becomes parent's, and with call_fit as well
// parent is fitted to it; without set_sizer the caller owns the sizer.
wxSizer* Ruvalis(wxWindow* parent, bool call_fit = true, bool set_sizer = true);

// The banners: 0 or ID_BITMAP_TOR the Toronto area, ID_BITMAP_VAN Greater
// Vancouver, ID_BITMAP_MTL Montreal; any other index gives wxNullBitmap.
// Every call converts the picture anew.
wxBitmap RuvalisHeader(unsigned int index);

// The face of the search button for index 0; wxNullBitmap otherwise.
wxBitmap SearchButton(unsigned int index);

// The same pictures as bundles for screens scaled to 200%: the Montreal
// banner and the button faces hold a 2x drawing as well, the other banners
// their 1x picture only; an empty bundle for an index with no picture.
wxBitmapBundle RuvalisHeaderBundle(unsigned int index);
wxBitmapBundle SearchButtonBundle(unsigned int index);

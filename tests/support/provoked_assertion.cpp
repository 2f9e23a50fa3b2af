// Linked into the made-up twin of the window, never into the shipped
// program: with RUVALIS_TEST_ASSERT set, the program's first idle moment
// asks its grid to size a column it does not have, which the toolkit's own
// grid code asserts against. The tests see what the program does with a
// failed assertion, and that it still answers after it.
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/module.h>

#include <cstdlib>

namespace {

wxGrid* FindGrid(wxWindow* window) {
    if (auto* grid = dynamic_cast<wxGrid*>(window)) {
        return grid;
    }
    for (wxWindow* child : window->GetChildren()) {
        if (wxGrid* grid = FindGrid(child)) {
            return grid;
        }
    }
    return nullptr;
}

class ProvokedAssertion : public wxModule {
public:
    bool OnInit() override {
        if (std::getenv("RUVALIS_TEST_ASSERT") != nullptr) {
            wxTheApp->CallAfter([] {
                wxGrid* grid = FindGrid(wxTheApp->GetTopWindow());
                grid->SetColSize(grid->GetNumberCols() + 10, 50);
            });
        }
        return true;
    }
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(ProvokedAssertion);
};

wxIMPLEMENT_DYNAMIC_CLASS(ProvokedAssertion, wxModule);

}  // namespace

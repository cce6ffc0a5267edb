/*
 * Shows a modal form for choosing to add a new beam, a pier or a load. The pier and load choices
 * are enabled only when a beam already exists. It returns the chosen mode, or nullopt when the
 * form is cancelled or no option is checked.
 */
#include "ostrel/mode_dialog.h"

#include "platform_ui/form.h"

namespace ostrel {

std::optional<PlacementMode> ChooseMode(bool beamExists) {
    korvane::ui::Form form("Form1", "Beam Analysis");
    bool accepted = false;
    form.AddLabel("Label1", "Select Option");
    form.NewRow();
    korvane::ui::Control& beam = form.AddOptionButton("AddNewBeam", "Add New Beam");
    form.NewRow();
    korvane::ui::Control& pier = form.AddOptionButton("AddPier", "Add Pier");
    form.NewRow();
    korvane::ui::Control& load = form.AddOptionButton("AddLoad", "Add Load");
    form.NewRow();
    // Only OK sets accepted. Cancel just hides the form, so the mode stays empty.
    form.AddButton("CmdOK", "OK").SetDefault(true).OnClick([&] {
        accepted = true;
        form.Hide();
    });
    form.AddButton("CmdCancel", "Cancel").SetCancel(true).OnClick([&] { form.Hide(); });

    form.Load();
    pier.SetEnabled(beamExists);
    load.SetEnabled(beamExists);
    (beamExists ? load : beam).SetValue(1);
    form.ShowModal();

    std::optional<PlacementMode> mode;
    if (accepted) {
        if (beam.Checked()) {
            mode = PlacementMode::AddNewBeam;
        } else if (load.Checked()) {
            mode = PlacementMode::AddNewLoad;
        } else if (pier.Checked()) {
            mode = PlacementMode::AddNewPier;
        }
    }
    // The form is unloaded only after the option states have been read from its controls.
    form.Unload();
    return mode;
}

}  // namespace ostrel

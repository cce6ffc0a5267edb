/*
 * Tests drive a BeamDataDialog through a scripted DialogUser. Each test builds the dialog from a
 * UnitNames that holds the drawing's line unit and a force unit, queues one step, and then calls
 * ShowModal. That step types, chooses or clicks on the dialog's Form. The checks cover the
 * controls' first contents, how material values are converted when the force unit or material
 * changes, how mantissa and power-of-ten boxes are read into a BeamDataResult, and the messages OK
 * gives for bad input. The fixture resets platform state around every test, so queued steps and
 * recorded messages never carry over.
 */
#include "ostrel/beam_data_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialog_user.h"
#include "ostrel/parse_decimal.h"
#include "platform_ui/platform_state.h"
#include "platform_ui/user_actions.h"

namespace ostrel {
namespace {

using korvane::ui::ChooseEntry;
using korvane::ui::Click;
using korvane::ui::Form;
using korvane::ui::TypeText;
using testing::DialogUser;
using ::testing::ElementsAre;

// Builds the unit pair the dialog starts from. The force unit defaults to "Pound", so most tests
// need only name the line unit.
UnitNames UnitsOf(const std::string& line, const std::string& force = "Pound") {
    UnitNames units;
    units.SetLineUnit(line);
    units.SetForceUnit(force);
    return units;
}

// A mantissa field and its power of ten as the user sees them.
using Shown = std::pair<std::string, std::string>;

// Returns the two texts exactly as shown, unparsed, so tests also check the formatting, such as
// the four decimals in {"4.4950", "4"}.
Shown ShownIn(const Form& form, const char* mantissa, const char* exponent) {
    return {form[mantissa].Text(), form[exponent].Text()};
}

// The value a mantissa field and its power-of-ten box stand for.
double ValueOf(const Form& form, const char* mantissa, const char* exponent) {
    // Multiplies the mantissa text by ten to the parsed power, e.g. "2.2680" and "-3" give
    // 0.002268. value() throws if the power box cannot be read, so this is only called where the
    // power is expected to be readable.
    return ParseDecimalTimesPowerOfTen(form[mantissa].Text(),
                                       ParseExponent(form[exponent].Text()).value());
}

class BeamDataDialogTest : public ::testing::Test {
  protected:
    // The platform is reset before the user is installed, so no state left by an earlier test
    // reaches this one. The destructor resets it again for the next test.
    BeamDataDialogTest() {
        korvane::ui::ResetPlatform();
        korvane::ui::SetUserDriver(user);
    }
    ~BeamDataDialogTest() override { korvane::ui::ResetPlatform(); }

    // Shows the dialog with one user step; the step's form stays usable in
    // it. The dialog is accepted only if the step clicks OK.
    std::optional<BeamDataResult> Show(BeamDataDialog& dialog, DialogUser::Step step) {
        // The step is queued before ShowModal because the modal loop consumes queued steps. The
        // result is empty unless the step's clicks accept the dialog.
        user->Then(std::move(step));
        return dialog.ShowModal();
    }

    // Shared with the platform as its user driver. Tests read its failures and messages after Show
    // returns.
    std::shared_ptr<DialogUser> user = std::make_shared<DialogUser>();
};

TEST_F(BeamDataDialogTest, OpensWithEveryFieldAndCarbonSteelInInches) {
    BeamDataDialog dialog(UnitsOf("Inch"));
    const Form& f = dialog.Form();
    EXPECT_EQ(f.Name(), "BeamData");
    EXPECT_EQ(f.Caption(), "Beam Parameters");
    EXPECT_EQ(f["FrameGeometry"].Caption(), " Beam Geometry");
    EXPECT_EQ(f["FrameType"].Caption(), " Beam Type");
    EXPECT_EQ(f["FrameMaterial"].Caption(), "Material Properties");
    EXPECT_EQ(f["FrameUnits"].Caption(), "Units");

    struct Field {
        const char* mantissa;
        const char* exponent;
        const char* unit;
        const char* text;
        const char* power;
        const char* unitText;
    };
    // Each row is a mantissa box, its power box, its unit label, and the expected mantissa, power
    // and unit caption. G's default equals E's 29e6 divided by 2.6, the same figure the round-trip
    // test checks against.
    const Field fields[] = {
        {"LBeam", "ComboLen", "LenUnit", "10", "0", "in"},
        {"Jz", "ComboJz", "JzUnit", "1", "0", "in^4"},
        {"Z", "ComboZ", "WUnit", "1", "0", "in^3"},
        {"E", "ComboE", "EUnit", "29", "6", "lb/in^2"},
        {"S", "ComboS", "SUnit", "1", "0", "in^2"},
        {"Dens", "ComboDens", "DensUnit", "0.283", "0", "lb/in^3"},
        {"Jp", "ComboJp", "JpUnit", "1.0", "0", "in^4"},
        {"Zp", "ComboZp", "ZpUnit", "1.0", "0", "in^3"},
        {"G", "ComboG", "GUnit", "11.1538461538462", "6", "lb/in^2"},
    };
    std::vector<std::string> powers;
    // Every power box lists the whole numbers from -9 to 9 in ascending order, as text.
    for (int power = -9; power <= 9; ++power) powers.push_back(std::to_string(power));
    for (const Field& field : fields) {
        EXPECT_EQ(f[field.mantissa].Text(), field.text) << field.mantissa;
        EXPECT_EQ(f[field.exponent].Text(), field.power) << field.exponent;
        EXPECT_EQ(f[field.exponent].List(), powers) << field.exponent;
        EXPECT_EQ(f[field.unit].Caption(), field.unitText) << field.unit;
    }

    // The material starts as Steel(Carbon), taken from a list of 16 entries that runs from
    // Aluminum to Wood(Pine).
    EXPECT_EQ(f["BeamMaterial"].Text(), "Steel(Carbon)");
    EXPECT_EQ(f["BeamMaterial"].ListCount(), 16);
    EXPECT_EQ(f["BeamMaterial"].List().front(), "Aluminum");
    EXPECT_EQ(f["BeamMaterial"].List().back(), "Wood(Pine)");
    EXPECT_THAT(f["ForceUnits"].List(), ElementsAre("Pound", "Newton", "Kilogram"));
    EXPECT_EQ(f["ForceUnits"].Text(), "Pound");
    EXPECT_EQ(f["LineUnit"].Caption(), "Line Units = Inch ");
    EXPECT_EQ(f["UnitForce"].Caption(), "Force Units = Pound ");
    // Exactly one support scheme, Option1, starts checked, and each of the seven options must
    // carry a picture.
    for (int scheme = 1; scheme <= 7; ++scheme) {
        const korvane::ui::Control& option = f["Option" + std::to_string(scheme)];
        EXPECT_EQ(option.Checked(), scheme == 1) << scheme;
        EXPECT_FALSE(option.Pieces().empty()) << "scheme " << scheme << " has no picture";
    }
    EXPECT_EQ(f["CmdOK"].Caption(), "OK");
    EXPECT_EQ(f["CmdCancel"].Caption(), "Cancel");
}

// The steel defaults are pound-and-inch numbers: in any other drawing unit
// they are converted as a chosen material is, and the length is labelled in
// the drawing's unit.
struct DefaultsCase {
    // Names the case in test output. lineUnit is given to the dialog, lengthUnit is the expected
    // length caption, and the Shown values are the expected E, density and G boxes.
    const char* name;
    const char* lineUnit;
    const char* lengthUnit;
    Shown elasticity;
    Shown density;
    Shown shear;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const DefaultsCase& c, std::ostream* os) {
    *os << c.name;
}

class SteelDefaults : public BeamDataDialogTest,
                      public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(SteelDefaults, AreInTheDrawingsLineUnit) {
    const DefaultsCase& c = GetParam();
    BeamDataDialog dialog(UnitsOf(c.lineUnit));
    const Form& f = dialog.Form();
    EXPECT_EQ(f["LenUnit"].Caption(), c.lengthUnit);
    EXPECT_EQ(ShownIn(f, "E", "ComboE"), c.elasticity);
    EXPECT_EQ(ShownIn(f, "Dens", "ComboDens"), c.density);
    EXPECT_EQ(ShownIn(f, "G", "ComboG"), c.shear);
}

// In inches the defaults appear unconverted ("29", "6"). Converted defaults show four decimals but
// are not always below 10: in feet the density reads "489.0240" with power 0.
INSTANTIATE_TEST_SUITE_P(
    Units, SteelDefaults,
    ::testing::Values(
        DefaultsCase{"Inch", "Inch", "in", {"29", "6"}, {"0.283", "0"}, {"11.1538461538462", "6"}},
        DefaultsCase{
            "Millimeter", "Millimeter", "mm", {"4.4950", "4"}, {"1.7270", "-5"}, {"1.7288", "4"}},
        DefaultsCase{"Meter", "Meter", "m", {"4.4950", "10"}, {"1.7270", "4"}, {"1.7288", "10"}},
        DefaultsCase{"Foot", "Foot", "ft", {"4.1760", "9"}, {"489.0240", "0"}, {"1.6062", "9"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct MaterialCase {
    const char* name;
    const char* lineUnit;
    const char* forceUnit;
    const char* material;
    Shown elasticity;
    Shown density;
    Shown shear;
};

void PrintTo(const MaterialCase& c, std::ostream* os) {
    *os << c.name;
}

class MaterialChoice : public BeamDataDialogTest,
                       public ::testing::WithParamInterface<MaterialCase> {};

// The force unit is chosen before the material, so the material's table values arrive already
// converted into that force unit. An empty failures list means the driver met no problem while
// performing the step.
TEST_P(MaterialChoice, WritesTheMaterialInTheDialogsUnits) {
    const MaterialCase& c = GetParam();
    BeamDataDialog dialog(UnitsOf(c.lineUnit));
    Show(dialog, [&](Form& f) {
        ChooseEntry(f["ForceUnits"], c.forceUnit);
        ChooseEntry(f["BeamMaterial"], c.material);
        EXPECT_EQ(ShownIn(f, "E", "ComboE"), c.elasticity);
        EXPECT_EQ(ShownIn(f, "Dens", "ComboDens"), c.density);
        EXPECT_EQ(ShownIn(f, "G", "ComboG"), c.shear);
    });
    EXPECT_THAT(user->failures, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Materials, MaterialChoice,
                         ::testing::Values(MaterialCase{"AluminumInInchesAndPounds",
                                                        "Inch",
                                                        "Pound",
                                                        "Aluminum",
                                                        {"1.0600", "7"},
                                                        {"0.0980", "0"},
                                                        {"3.9259", "6"}},
                                           MaterialCase{"AluminumInMillimetresAndPounds",
                                                        "Millimeter",
                                                        "Pound",
                                                        "Aluminum",
                                                        {"1.6430", "4"},
                                                        {"5.9803", "-6"},
                                                        {"6.0852", "3"}},
                                           MaterialCase{"SteelInInchesAndNewtons",
                                                        "Inch",
                                                        "Newton",
                                                        "Steel(Carbon)",
                                                        {"1.2904", "8"},
                                                        {"1.2593", "0"},
                                                        {"4.8513", "7"}},
                                           MaterialCase{"OakInMillimetresAndNewtons",
                                                        "Millimeter",
                                                        "Newton",
                                                        "Wood(Oak)",
                                                        {"9.6561", "3"},
                                                        {"7.0714", "-6"},
                                                        {"4.8280", "3"}},
                                           MaterialCase{"OakInFeetAndKilograms",
                                                        "Foot",
                                                        "Kilogram",
                                                        "Wood(Oak)",
                                                        {"9.1445", "7"},
                                                        {"20.4119", "0"},
                                                        {"4.5723", "7"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// This goes from Pound to Kilogram and back, checking the kilogram captions in between. Any change
// to the four-decimal rounding or to the conversion factors shows up here.
TEST_F(BeamDataDialogTest, ForceUnitRoundTripReturnsToTheFirstValues) {
    BeamDataDialog dialog(UnitsOf("Inch"));
    Show(dialog, [](Form& f) {
        ChooseEntry(f["ForceUnits"], "Kilogram");
        EXPECT_EQ(ShownIn(f, "E", "ComboE"), Shown("1.3154", "7"));
        EXPECT_EQ(f["EUnit"].Caption(), "kg/in^2");
        EXPECT_EQ(f["DensUnit"].Caption(), "kg/in^3");
        EXPECT_EQ(f["GUnit"].Caption(), "kg/in^2");
        EXPECT_EQ(f["UnitForce"].Caption(), "Force Units = Kilogram ");
        ChooseEntry(f["ForceUnits"], "Pound");
        // The mantissa keeps four decimals on the way: each value comes back
        // within a unit of its mantissa's last decimal (and half a unit of
        // rounding).
        const auto lastDecimal = [&](const char* exponent) {
            // The tolerance is 1.5 units of the fourth decimal at the box's power. For example, a
            // power of 7 allows 1.5e-4 × 1e7 = 1500.
            return 1.5e-4 * std::pow(10.0, ParseExponent(f[exponent].Text()).value());
        };
        EXPECT_NEAR(ValueOf(f, "E", "ComboE"), 29e6, lastDecimal("ComboE"));
        EXPECT_NEAR(ValueOf(f, "Dens", "ComboDens"), 0.283, lastDecimal("ComboDens"));
        EXPECT_NEAR(ValueOf(f, "G", "ComboG"), 29e6 / 2.6, lastDecimal("ComboG"));
        EXPECT_EQ(f["EUnit"].Caption(), "lb/in^2");
    });
    EXPECT_THAT(user->failures, ::testing::IsEmpty());
}

// A negative power of ten scales the mantissa both when the force unit
// changes and when the dialog is read.
TEST_F(BeamDataDialogTest, NegativePowerScalesTheMantissa) {
    BeamDataDialog dialog(UnitsOf("Inch"));
    const std::optional<BeamDataResult> result = Show(dialog, [](Form& f) {
        TypeText(f["E"], "5");
        TypeText(f["ComboE"], "-3");
        TypeText(f["Dens"], "2");
        TypeText(f["ComboDens"], "-3");
        ChooseEntry(f["ForceUnits"], "Kilogram");
        EXPECT_EQ(ShownIn(f, "E", "ComboE"), Shown("2.2680", "-3"));
        Click(f["CmdOK"]);
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->beam.elasticModulus, 0.002268);
    EXPECT_EQ(result->beam.materialDensity, 0.00090719);
    EXPECT_EQ(result->units.forceUnitName, "Kilogram");
    EXPECT_EQ(result->units.forceUnitAbbrev, "kg");
}

// Steel in newtons per square metre needs the power 11, beyond the listed
// -9 to 9: the box shows it and the dialog reads it.
TEST_F(BeamDataDialogTest, PowersBeyondTheListAreShownAndRead) {
    // The power box is free text. A value like 11, which is not in its list, is shown and read
    // back like any listed power.
    BeamDataDialog dialog(UnitsOf("Meter"));
    const std::optional<BeamDataResult> result = Show(dialog, [](Form& f) {
        ChooseEntry(f["ForceUnits"], "Newton");
        EXPECT_EQ(ShownIn(f, "E", "ComboE"), Shown("2.0002", "11"));
        Click(f["CmdOK"]);
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->beam.elasticModulus, 2.0002e11);
}

TEST_F(BeamDataDialogTest, AcceptedDialogGivesEveryValueAndTheScheme) {
    BeamDataDialog dialog(UnitsOf("Inch"));
    const std::optional<BeamDataResult> result = Show(dialog, [](Form& f) {
        // "12,5" with power 1 reads as 125, so a comma is accepted as the decimal mark. "-2.5" for
        // Jz comes back as 2.5, and "3" with power -2 gives 0.03.
        TypeText(f["LBeam"], "12,5");
        TypeText(f["ComboLen"], "1");
        TypeText(f["Jz"], "-2.5");
        TypeText(f["Zp"], "3");
        TypeText(f["ComboZp"], "-2");
        Click(f["Option6"]);
        Click(f["CmdOK"]);
    });
    ASSERT_TRUE(result);
    const BeamData& beam = result->beam;
    // Fields the step left alone return their defaults read from the shown text. G's mantissa
    // "11.1538461538462" times 1e6 gives 11153846.1538462.
    EXPECT_EQ(beam.beamLength, 125);
    EXPECT_EQ(beam.momentOfInertia, 2.5);
    EXPECT_EQ(beam.sectionModulus, 1);
    EXPECT_EQ(beam.elasticModulus, 29e6);
    EXPECT_EQ(beam.sectionArea, 1);
    EXPECT_EQ(beam.materialDensity, 0.283);
    EXPECT_EQ(beam.polarInertia, 1);
    EXPECT_EQ(beam.polarModulus, 0.03);
    EXPECT_EQ(beam.shearModulus, 11153846.1538462);
    EXPECT_EQ(beam.beamMaterial, "Steel(Carbon)");
    // Clicking Option6 makes the returned scheme number 6. The returned units are the ones the
    // dialog was built with, because no force unit was chosen.
    EXPECT_EQ(beam.supportScheme, 6);
    EXPECT_EQ(result->units, UnitsOf("Inch"));
}

TEST_F(BeamDataDialogTest, TypedMaterialOutsideTheTableChangesNoValue) {
    BeamDataDialog dialog(UnitsOf("Inch"));
    const std::optional<BeamDataResult> result = Show(dialog, [](Form& f) {
        // The click after typing shows that a name absent from the material table loads no values.
        // The typed name is still returned as the material.
        TypeText(f["BeamMaterial"], "Granite");
        Click(f["BeamMaterial"]);
        Click(f["CmdOK"]);
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->beam.beamMaterial, "Granite");
    EXPECT_EQ(result->beam.elasticModulus, 29e6);
    EXPECT_EQ(result->beam.materialDensity, 0.283);
}

TEST_F(BeamDataDialogTest, CancelGivesNothing) {
    BeamDataDialog dialog(UnitsOf("Inch"));
    // Cancel gives an empty result even after a field was edited.
    EXPECT_FALSE(Show(dialog, [](Form& f) {
        TypeText(f["LBeam"], "20");
        Click(f["CmdCancel"]);
    }));
}

// OK refuses what cannot be a beam's data, naming the field; the dialog
// stays open so that the user can correct it.
struct RefusalCase {
    // Gives the case's name, the control typed into, the text typed and the exact message OK must
    // show.
    const char* name;
    const char* control;
    std::string text;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class BeamDataRefusal : public BeamDataDialogTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BeamDataRefusal, KeepsTheDialogOpenAndNamesTheField) {
    const RefusalCase& c = GetParam();
    BeamDataDialog dialog(UnitsOf("Inch"));
    bool openAfterOk = false;
    const std::optional<BeamDataResult> result = Show(dialog, [&](Form& f) {
        TypeText(f[c.control], c.text);
        Click(f["CmdOK"]);
        // Visibility is read right after the refused OK. The following Cancel is needed to end the
        // modal loop.
        openAfterOk = f.Visible();
        Click(f["CmdCancel"]);
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_FALSE(result);
    // Exactly one message is expected, and it is captioned with the dialog's title.
    ASSERT_EQ(user->messages.size(), 1u);
    EXPECT_EQ(user->messages[0].text, c.message);
    EXPECT_EQ(user->messages[0].title, "Beam Parameters");
}

// A power must be a whole number within 16-bit signed range. A mantissa of 400 nines, or a power
// of 400, overflows a double. A zero length and a length without digits get the same message.
INSTANTIATE_TEST_SUITE_P(
    Fields, BeamDataRefusal,
    ::testing::Values(
        RefusalCase{"FractionalPower", "ComboJz", "1.5",
                    "Moment of inertia: the power of ten \"1.5\" is not a whole number from "
                    "-32768 to 32767."},
        RefusalCase{"PowerWithoutDigits", "ComboE", "six",
                    "Modulus of elasticity: the power of ten \"six\" is not a whole number from "
                    "-32768 to 32767."},
        RefusalCase{"PowerBeyondSixteenBits", "ComboS", "40000",
                    "Section area: the power of ten \"40000\" is not a whole number from -32768 "
                    "to 32767."},
        RefusalCase{"MantissaBeyondADouble", "Dens", std::string(400, '9'),
                    "Density: the value is too large to be a number."},
        RefusalCase{"PowerBeyondADouble", "ComboG", "400",
                    "Torsion modulus of elasticity: the value is too large to be a number."},
        RefusalCase{"ZeroLength", "LBeam", "0", "Beam length: a beam must be longer than 0."},
        RefusalCase{"LengthWithoutDigits", "LBeam", "none",
                    "Beam length: a beam must be longer than 0."}),
    [](const auto& row) { return std::string(row.param.name); });

// After a refusal the same dialog reads the field again, so the corrected second OK is accepted.
TEST_F(BeamDataDialogTest, CorrectedFieldIsAccepted) {
    BeamDataDialog dialog(UnitsOf("Inch"));
    const std::optional<BeamDataResult> result = Show(dialog, [](Form& f) {
        TypeText(f["LBeam"], "0");
        Click(f["CmdOK"]);
        TypeText(f["LBeam"], "8");
        Click(f["CmdOK"]);
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->beam.beamLength, 8);
}

// A force unit cannot convert a value it cannot read: the dialog stays as
// it was, the force unit included, and says which field is wrong.
TEST_F(BeamDataDialogTest, ForceUnitChangeWithAnUnreadablePowerChangesNothing) {
    BeamDataDialog dialog(UnitsOf("Inch"));
    const std::optional<BeamDataResult> result = Show(dialog, [](Form& f) {
        // A power of "0.5" makes the first force change fail: the force box reverts to Pound and
        // the captions and E stay as they were. Once the power is set to "0", the second change
        // succeeds, so only one message is recorded.
        TypeText(f["ComboDens"], "0.5");
        ChooseEntry(f["ForceUnits"], "Newton");
        EXPECT_EQ(f["ForceUnits"].Text(), "Pound");
        EXPECT_EQ(f["DensUnit"].Caption(), "lb/in^3");
        EXPECT_EQ(ShownIn(f, "E", "ComboE"), Shown("29", "6"));
        TypeText(f["ComboDens"], "0");
        ChooseEntry(f["ForceUnits"], "Newton");
        Click(f["CmdOK"]);
    });
    ASSERT_EQ(user->messages.size(), 1u);
    EXPECT_EQ(user->messages[0].text,
              "Density: the power of ten \"0.5\" is not a whole number from -32768 to 32767.");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->units.forceUnitName, "Newton");
    // The accepted E must match 29e6 × 9.81 / 2.2046 to within one part in 10^4 of that value.
    EXPECT_NEAR(result->beam.elasticModulus, 29e6 * 9.81 / 2.2046, 29e6 * 9.81 / 2.2046 * 1e-4);
}

}  // namespace
}  // namespace ostrel

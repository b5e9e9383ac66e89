// The dependants the clerk declares on the dependants sheet count in the year-end until a
// December is computed: for a person who leaves before December, whether the sheet is computed
// before the months or after them.
#include "run_pairs_fixture.h"
#include "yearend/ui/form5_controls.h"

namespace nencho::test {
namespace {

using DeclaredDependants = RunPairsTest;

// One 特定 dependant declared on the sheet: 380,000 for the person, 380,000 for the dependant
// and 250,000 for the 特定 addition.
TEST_F(DeclaredDependants, ALeaverIsAdjustedWithTheDependantsDeclared) {
    const auto declare = [this] {
        click(form1::kDependantsButton);
        Screen& sheet = screens::touch(form5::kForm);
        sheet.setTextOf("Text24", "甲　一郎");  // dependant 1's name
        sheet.setTextOf("Text87", "1");         // 特定扶養家族
        sheet.setTextOf(form5::kDependantsCountBox, "1");
        test::click(form5::kForm, form5::kComputeButton);
    };
    // Paid January to September, each month with 1人.
    const auto months = [this](int first, int last) {
        for (int month = first; month <= last; ++month) enterMonth(month, "250000", {"optFu1", {}});
    };
    const auto outcomes = run(
        1,
        [&] {  // the sheet first, the months after it
            addPerson(1, "甲");
            takeUp(1);
            declare();
            months(1, 9);
            adjust();
        },
        [&] {  // the months first
            addPerson(1, "甲");
            takeUp(1);
            months(1, 9);
            declare();
            adjust();
        },
        [&] {  // the sheet left open over the months shows what was declared at every month
            addPerson(1, "甲");
            takeUp(1);
            declare();
            months(1, 6);
            EXPECT_EQ(screens::read(form5::kForm, form5::kDependantsCountBox), "1");
            EXPECT_EQ(screens::read(form5::kForm, "Text23"), "1,010,000円");
            months(7, 9);
            EXPECT_EQ(screens::read(form5::kForm, form5::kDependantsCountBox), "1");
            adjust();
        });
    expectAlike(outcomes);
    const std::vector<std::string>& dependants = outcomes[0].record(YearFileKind::Dependants);
    EXPECT_EQ(dependants.at(16), "1010000");  // the deductions in all
    EXPECT_EQ(dependants.at(23), "1");        // the number of dependants
}

// A December computed tells the number of dependants from then on, a December of なし too.
TEST_F(DeclaredDependants, AComputedDecemberTellsTheNumber) {
    addPerson(1, "甲");
    takeUp(1);
    click(form1::kDependantsButton);
    screens::touch(form5::kForm).setTextOf(form5::kDependantsCountBox, "2");
    test::click(form5::kForm, form5::kComputeButton);
    enterMonth(11, "250000", {"optFu2", {}});
    EXPECT_EQ(screens::read(form5::kForm, form5::kDependantsCountBox), "2");
    enterMonth(12, "250000", {"optFu0", {}});
    EXPECT_EQ(screens::read(form5::kForm, form5::kDependantsCountBox), "");
    const std::int32_t key = *personKey(1, 1);
    EXPECT_EQ(readLines(*yearFilePath("H17", key, YearFileKind::Dependants)).at(23), "0");
    EXPECT_TRUE(dialogs->messages.empty());
}

}  // namespace
}  // namespace nencho::test

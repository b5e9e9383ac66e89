#pragma once
// The boxes a screen names its person by, for the one check whether a screen shows a person
// (screens::namesPerson).

namespace nencho::screens {

// The year, company code and person code a screen works on.
struct PersonBoxes {
    const char* form;
    const char* yearBox;
    const char* companyBox;
    const char* personBox;
};

}  // namespace nencho::screens

#pragma once
// The two questions only Alaska, Hawaii and Puerto Rico destinations need:
// the US exit port of a Puerto Rico shipment and whether an Alaska or Hawaii
// shipment goes to a military base. The windows implement it with the
// exit-port and military-base windows; tests answer with a scripted fake.

namespace tw {

enum class ExitPort { Elizabeth, Jacksonville };

class OffshorePrompter {
public:
    virtual ~OffshorePrompter() = default;
    // Asks for the exit port, the given one selected at first; returns the
    // port selected when the user pressed Done.
    virtual ExitPort askExitPort(ExitPort preselected) = 0;
    // Asks whether the shipment goes to a military base, "No" selected at
    // first; returns whether "Yes" was selected when the user pressed Done.
    virtual bool askMilitaryBase() = 0;
};

}  // namespace tw

/*
 * Moves the bill printing settings between the stored configuration and plain texts, and turns the
 * copies text into a number. Reading and writing pass the texts on unchecked, so CheckBLCopies has
 * to be called separately before a save, while BLCopyCount checks the stored text again when it is
 * used.
 */
#include "billoflading/BLConfig.h"

#include "engine/Settings.h"
#include "platform/numtext/NumText.h"

namespace tw {

bool IsYes(const std::string& value) {
    return value == "yes";
}

std::string YesNo(bool on) {
    return on ? "yes" : "no";
}

BLConfigTexts ReadBLConfig(AppState& state) {
    BLConfigTexts texts;
    texts.printRates = GetConfigValue(state, kBLPrintRates, "no");
    texts.useSpecialDiscount = GetConfigValue(state, kBLUseSpecialDiscount, "no");
    texts.discount = GetConfigValue(state, kBLDiscount, "00.0");
    texts.copies = GetConfigValue(state, kBLCopies, "1");
    texts.printBack = GetConfigValue(state, kBLPrintBack, "no");
    return texts;
}

std::optional<std::string> CheckBLCopies(const std::string& copies) {
    // Tests the number before any rounding and sets no upper limit; BLCopyCount keeps that one.
    if (LeadingNumber(copies) <= 0) return std::string(kBLCopiesRefusal);
    return std::nullopt;
}

void WriteBLConfig(AppState& state, const BLConfigTexts& texts) {
    SetConfigValue(state, kBLPrintRates, texts.printRates);
    SetConfigValue(state, kBLUseSpecialDiscount, texts.useSpecialDiscount);
    SetConfigValue(state, kBLDiscount, texts.discount);
    SetConfigValue(state, kBLCopies, texts.copies);
    SetConfigValue(state, kBLPrintBack, texts.printBack);
}

int BLCopyCount(const std::string& copies) {
    // Written as a negated range so that a NaN fails too. "99.5" passes the first test but rounds
    // to 100 and is refused by the second; "99.4" gives 99, and "2.5" gives 2.
    const double number = LeadingNumber(copies);
    // Checked before it is rounded: a number of many digits does not fit a
    // whole number, and every copy is pages the clerk has to print.
    if (!(number >= 0 && number <= kMostBLCopies + 0.5) || RoundHalfEven(number) > kMostBLCopies)
        throw BLCopiesError("The setting " + std::string(kBLCopies) + " holds \"" + copies +
                            "\", which is not a number of copies from 0 to " +
                            std::to_string(kMostBLCopies) + ".  Please set it again in Config.");
    return static_cast<int>(RoundHalfEven(number));
}

}  // namespace tw

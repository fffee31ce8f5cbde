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

std::int64_t BLCopyCount(const std::string& copies) {
    const std::int64_t count = RoundHalfEven(LeadingNumber(copies));
    return count > 0 ? count : 0;
}

}  // namespace tw

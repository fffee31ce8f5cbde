#pragma once
// A rating reads the tariff rows it does not yet hold in memory under one
// read lock on the file instead of one lock each. The quote builder may stop
// to ask the user something (the C.O.D. amount, a message), and another copy
// of the program must never wait on a user for its writes: so the lock is let
// go before each question and taken again, when needed, after the answer.

#include <optional>
#include <string>

#include "engine/Prompter.h"
#include "platform/db/ReadTransaction.h"
#include "quotes/QuoteContext.h"

namespace tw {

class UnlockedQuestions : public Prompter, public CodAmountSource {
    // One question with the lock let go; the reading begins again after the
    // answer (it takes the lock only at its next read of the file).
    template <class Ask>
    auto unlockedFor(Ask ask) {
        finish();
        auto answer = ask();
        m_reading.emplace(m_db);
        return answer;
    }

public:
    UnlockedQuestions(Database& db, Prompter& prompter, CodAmountSource& cod)
        : m_db(db), m_prompter(prompter), m_cod(cod) {
        m_reading.emplace(m_db);
    }

    // Ends the reading; the rows it read stay held.
    void finish() {
        if (m_reading) m_reading->commit();
        m_reading.reset();
    }

    int ShowMessage(const std::string& text, int style, const std::string& title) override {
        return unlockedFor([&] { return m_prompter.ShowMessage(text, style, title); });
    }
    void SystemMessage(const std::string& text, const std::string& title) override {
        unlockedFor([&] {
            m_prompter.SystemMessage(text, title);
            return 0;
        });
    }
    float AskCodAmount(std::optional<float> lastAmount) override {
        return unlockedFor([&] { return m_cod.AskCodAmount(lastAmount); });
    }

private:
    Database& m_db;
    Prompter& m_prompter;
    CodAmountSource& m_cod;
    std::optional<ReadTransaction> m_reading;
};

}  // namespace tw

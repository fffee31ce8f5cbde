/*
 * Builds and runs the pair of class strips, plus the buttons and keys that go with them. A profile
 * is a list of indexes into the freight class texts: position i is the actual class, the value
 * there is the class it is rated at. The upper strip shows the positions themselves and is filled
 * once; load refills the lower strip from the stored profile. load also decides whether picks are
 * possible, and picks reads the selection back for the window to write.
 */
#include "pricing/windows/frmFAKStrips.h"

#include <QKeyEvent>
#include <QPushButton>

#include "engine/AppState.h"
#include "engine/Prompter.h"
#include "engine/windows/frmMssgBox.h"

namespace tw {

namespace {

constexpr int kColumnWidth = 44;
constexpr int kStripHeight = 24;

// One row of fixed cells without scroll bars, so the strip must be wide enough for all its
// columns: 18 classes give 44 * 18 + 4 = 796 pixels.
QListWidget* makeStrip(QWidget* parent, const QString& name, QPoint at,
                       QAbstractItemView::SelectionMode mode) {
    auto* strip = new QListWidget(parent);
    strip->setObjectName(name);
    strip->setFlow(QListView::LeftToRight);
    strip->setWrapping(false);
    strip->setUniformItemSizes(true);
    strip->setTextElideMode(Qt::ElideNone);
    strip->setGridSize(QSize(kColumnWidth, kStripHeight - 4));
    strip->setSelectionMode(mode);
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setGeometry(at.x(), at.y(), kColumnWidth * int(kFreightClassCount) + 4, kStripHeight);
    return strip;
}

// The entries index the class texts unchecked, so each must be below 18. The strip owns the items
// made here, and clear() deletes the earlier ones along with their selection.
void fill(QListWidget* strip, const std::array<std::string, 18>& classes,
          const FakEntries& entries) {
    strip->clear();
    for (const std::uint8_t k : entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(classes[k]), strip);
        item->setTextAlignment(Qt::AlignCenter);
    }
}

FakEntries identity() {
    FakEntries entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = std::uint8_t(i);
    return entries;
}

}  // namespace

FakStripPair::FakStripPair(QWidget* parent, int index, const AppState& state, QPoint at) {
    m_actual = makeStrip(parent, QString("lstActualClass_%1").arg(index), at,
                         QAbstractItemView::ExtendedSelection);
    m_fak = makeStrip(parent, QString("lstFAKClass_%1").arg(index),
                      at + QPoint(0, kStripHeight + 6), QAbstractItemView::SingleSelection);
    fill(m_actual, state.lists.FreightClasses, identity());
    m_fak->setEnabled(false);
}

void FakStripPair::load(AppState& state, DialogSeam& dialogs, QWidget* messageParent,
                        const std::string& key, std::uint8_t ibob, std::uint8_t region) {
    m_actual->clearSelection();
    std::string error;
    const auto entries = LoadFAKEntries(state, key, ibob, region, error);
    // Set on each load, so a failed load locks the upper strip and a later good one opens it
    // again.
    m_usable = entries.has_value();
    fill(m_fak, state.lists.FreightClasses, entries ? *entries : identity());
    m_actual->setEnabled(m_usable);
    if (!m_usable) ShowMessage(state, dialogs, messageParent, error + ".", kStyleOk, "Error");
}

void FakStripPair::reset(AppState& state, DialogSeam& dialogs, QWidget* messageParent,
                         const std::string& key, std::uint8_t ibob, std::uint8_t region) {
    std::string error;
    if (!ResetFAKProfile(state, key, ibob, region, error)) {
        ShowMessage(state, dialogs, messageParent, error + ".", kStyleOk, "Error");
    }
    // Loads after a failed reset too, so the strips show what is stored rather than what was asked
    // for.
    load(state, dialogs, messageParent, key, ibob, region);
}

FakPicks FakStripPair::picks() const {
    FakPicks picks;
    for (int i = 0; i < m_actual->count() && i < int(kFreightClassCount); ++i) {
        picks.selected[std::size_t(i)] = m_actual->item(i)->isSelected();
    }
    const auto chosen = m_fak->selectedItems();
    // With nothing chosen, column keeps the value FakPicks starts with.
    if (!chosen.isEmpty()) picks.column = std::uint8_t(m_fak->row(chosen.first()));
    return picks;
}

void PlaceFakButtons(QWidget* parent, int top, QPushButton*& cmdCancel, QPushButton*& cmdApply,
                     QPushButton*& cmdDone) {
    cmdCancel = new QPushButton("Cancel", parent);
    cmdApply = new QPushButton("Apply", parent);
    cmdDone = new QPushButton("Done", parent);
    int x = 660;
    for (QPushButton* button : {cmdCancel, cmdApply, cmdDone}) {
        button->setObjectName("cmd" + button->text());
        // Without this a focused button would take Enter as a click, and the window's own key
        // handling would not see it.
        button->setAutoDefault(false);
        button->setGeometry(x, top, 80, 28);
        x += 90;
    }
    cmdApply->setEnabled(false);
    cmdCancel->setEnabled(false);
}

bool FakWindowKey(const QKeyEvent& event, bool canCancel, const std::function<void()>& cancel,
                  const std::function<void()>& done) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            done();
            return true;
        case Qt::Key_Escape:
            (canCancel ? cancel : done)();
            return true;
        default:
            return false;
    }
}

}  // namespace tw

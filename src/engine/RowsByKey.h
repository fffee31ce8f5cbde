#pragma once
// A table's rows held flat, found by their folded keys: the keys back to
// back in one text, the rows in one vector in the order added, and an
// open-addressing index of both. Reading a table of tens of thousands of
// rows allocates a handful of blocks instead of a node, a key and a row
// each; a look-up hashes the key once and compares a few bytes.
//
// Rows are added once each while the table is read; a key added again is
// refused, so of equal keys the first added stands. Rows given by find stay
// where they are until the table is cleared.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

template <class Row>
class RowsByKey {
public:
    void clear() {
        m_keys.clear();
        m_keyStarts.assign(1, 0);
        m_rows.clear();
        m_slots.clear();
        m_mask = 0;
    }

    // Room for about this many rows without growing.
    void reserve(std::size_t rows) {
        m_rows.reserve(rows);
        m_keyStarts.reserve(rows + 1);
        m_keys.reserve(rows * 6);
        if (rows * 2 > m_slots.size()) rehash(rows);
    }

    std::size_t size() const { return m_rows.size(); }

    // The row of the folded key, or nullptr.
    const Row* find(std::string_view key) const {
        if (m_slots.empty()) return nullptr;
        const std::uint64_t hash = hashOf(key);
        for (std::size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            const std::uint64_t slot = m_slots[at];
            if (slot == 0) return nullptr;
            if (tagOf(slot) == tagOf(hash) && keyAt(rowOf(slot)) == key)
                return &m_rows[rowOf(slot)];
        }
    }

    // Adds the row of the folded key made by make(), unless the key is
    // already there; make is not called then. A make that throws adds
    // nothing.
    template <class Make>
    bool add(std::string_view key, Make make) {
        if ((m_rows.size() + 1) * 2 > m_slots.size()) rehash(m_rows.size() + 1);
        const std::uint64_t hash = hashOf(key);
        std::size_t at = hash & m_mask;
        for (;; at = (at + 1) & m_mask) {
            const std::uint64_t slot = m_slots[at];
            if (slot == 0) break;
            if (tagOf(slot) == tagOf(hash) && keyAt(rowOf(slot)) == key) return false;
        }
        m_rows.push_back(make());
        m_keys.append(key);
        m_keyStarts.push_back(static_cast<std::uint32_t>(m_keys.size()));
        m_slots[at] = slotOf(hash, m_rows.size() - 1);
        return true;
    }

private:
    // A slot holds the row's number plus one in its low half (zero: empty)
    // and the high half of its key's hash, compared before the key.
    static std::uint64_t tagOf(std::uint64_t value) { return value >> 32; }
    static std::size_t rowOf(std::uint64_t slot) { return (slot & 0xFFFFFFFFu) - 1; }
    static std::uint64_t slotOf(std::uint64_t hash, std::size_t row) {
        return (hash & ~std::uint64_t{0xFFFFFFFFu}) | (row + 1);
    }
    static std::uint64_t hashOf(std::string_view key) {
        std::uint64_t hash = 0xcbf29ce484222325u;
        for (const char ch : key) hash = (hash ^ static_cast<unsigned char>(ch)) * 0x100000001b3u;
        // The index takes the low bits: mix the high ones down into them.
        return hash ^ (hash >> 29) ^ (hash >> 47);
    }

    std::string_view keyAt(std::size_t row) const {
        return std::string_view(m_keys).substr(m_keyStarts[row],
                                               m_keyStarts[row + 1] - m_keyStarts[row]);
    }

    void rehash(std::size_t rows) {
        std::size_t size = 16;
        while (size < rows * 2) size *= 2;
        m_slots.assign(size, 0);
        m_mask = size - 1;
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            const std::uint64_t hash = hashOf(keyAt(row));
            std::size_t at = hash & m_mask;
            while (m_slots[at] != 0) at = (at + 1) & m_mask;
            m_slots[at] = slotOf(hash, row);
        }
    }

    std::string m_keys;
    std::vector<std::uint32_t> m_keyStarts{0};
    std::vector<Row> m_rows;
    std::vector<std::uint64_t> m_slots;
    std::size_t m_mask = 0;
};

}  // namespace tw

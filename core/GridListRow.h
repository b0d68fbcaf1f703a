#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "core/IntrusiveList.h"
#include "engine/runtime/Log.h"

namespace KelvoGame {

template <typename TCell>
class GridList;

// One row of the row store: a slot per offset column in [RangeStart, RangeEnd); null is an empty slot.
// Rows are pooled and reused for any height, so Reset leaves a row as good as new.
template <typename TCell>
class alignas(64) GridListRow {
    static_assert(std::is_pointer_v<TCell>, "cells are pointers so that null can mark an empty slot");

public:
    using Node = typename IntrusiveList<GridListRow>::Node;

    // From rowNode to m_rangeStart: what a walk over the board reads of every row it passes, the links to
    // the rows beside it, its height and its slots, together on the one cache line the row starts.
    Node rowNode{this};  // made once and reused for every list the row joins

private:
    std::vector<TCell> m_rowData;
    int m_y = 0;
    int m_rangeStart = 0;

public:
    bool IsVisible = false;  // both kept by the row visibility pass
    bool IsRenderSpawned = false;
    bool IsRootRow = false;  // kept while empty, like an occupied row; Reset clears it
    bool IsDestroy = false;  // for the row's owner; the store itself never reads it

    // The columns a row holds unless SetMaxRange changes them.
    static constexpr int DEFAULT_RANGE_START = -10;
    static constexpr int DEFAULT_RANGE_END = 20;

    GridListRow() { SetMaxRange(DEFAULT_RANGE_START, DEFAULT_RANGE_END); }
    GridListRow(const GridListRow&) = delete;
    GridListRow& operator=(const GridListRow&) = delete;

    int Y() const { return m_y; }
    int RangeStart() const { return m_rangeStart; }
    int RangeEnd() const { return m_rangeEnd; }
    int Conpacity() const { return m_conpacity; }
    int Count() const { return m_count; }
    // Slot indices [BufferStart, BufferEnd) cover every occupied slot. The range grows on insert and
    // only Reset shrinks it, so walkers of a row must still skip empty slots inside it.
    int BufferStart() const { return m_bufferStart; }
    int BufferEnd() const { return m_bufferEnd; }
    std::span<const TCell> RowData() const { return m_rowData; }

    // Changes the columns the row can hold; the row is emptied.
    void SetMaxRange(int start, int end) {
        std::int64_t conpacity = std::int64_t{end} - start;
        if (conpacity < 0 || conpacity > std::numeric_limits<int>::max()) {
            engine::Log::Error("setMaxRange wrong conpacity");
            return;
        }
        m_rangeStart = start;
        m_rangeEnd = end;
        m_conpacity = static_cast<int>(conpacity);
        m_rowData.assign(static_cast<std::size_t>(m_conpacity), nullptr);
        m_bufferStart = m_bufferEnd = 0;  // every slot was just emptied, none is left for Reset to clear
        Reset();
    }

    int GetRangeX(int x) const { return static_cast<int>(std::int64_t{x} - m_rangeStart); }

    // Refuses a column outside the range, an occupied slot and a null cell (storing null would count
    // an empty slot as used).
    bool Insert(int x, TCell cell) {
        if (cell == nullptr || !InRange(x)) return false;
        int slot = GetRangeX(x);
        if (m_rowData[slot] != nullptr) return false;
        m_rowData[slot] = cell;
        ++m_count;
        m_bufferStart = std::min(m_bufferStart, slot);
        m_bufferEnd = std::max(m_bufferEnd, slot + 1);
        return true;
    }

    // Stores the cell whether or not the slot is occupied; a null cell removes.
    bool Replace(int x, TCell cell) {
        if (!InRange(x)) return false;
        if (cell == nullptr) return Remove(x);
        int slot = GetRangeX(x);
        if (m_rowData[slot] == nullptr) return Insert(x, cell);
        m_rowData[slot] = cell;
        return true;
    }

    bool Remove(int x) {
        if (m_count == 0 || !InRange(x)) return false;
        TCell& slot = m_rowData[GetRangeX(x)];
        if (slot == nullptr) return false;
        slot = nullptr;
        --m_count;
        return true;
    }

    TCell GetValueAt(int x) const { return m_count == 0 || !InRange(x) ? nullptr : m_rowData[GetRangeX(x)]; }
    TCell operator[](int x) const { return GetValueAt(x); }
    // A null value removes; any other inserts, so an occupied column keeps its cell.
    void SetValueAt(int x, TCell value) {
        if (value == nullptr) {
            Remove(x);
        } else {
            Insert(x, value);
        }
    }
    bool Contain(int x) const { return GetValueAt(x) != nullptr; }
    bool isEmpty() const { return m_count == 0; }

    void Reset() {
        if (m_bufferStart < m_bufferEnd) {
            std::fill(m_rowData.begin() + m_bufferStart, m_rowData.begin() + m_bufferEnd, nullptr);
        }
        m_bufferStart = m_conpacity;
        m_bufferEnd = 0;
        m_count = 0;
        IsVisible = false;
        IsRenderSpawned = false;
        IsRootRow = false;
    }

private:
    friend class GridList<TCell>;

    bool InRange(int x) const { return x >= m_rangeStart && x < m_rangeEnd; }

    int m_rangeEnd = 0;
    int m_conpacity = 0;
    int m_count = 0;
    int m_bufferStart = 0;
    int m_bufferEnd = 0;
};

}  // namespace KelvoGame

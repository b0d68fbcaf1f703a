#pragma once
#include <limits>
#include <vector>

#include "core/GridListRow.h"
#include "core/IntrusiveList.h"
#include "core/ObjectPool.h"
#include "engine/runtime/Log.h"

namespace KelvoGame {

// The board's row store: contiguous rows of cells addressed by (offset column, row). A row is found by
// height in a ring of slots (BUFFER_HEIGHT unless configured) and walked in height order through a list
// whose first row is the highest. Rows come from a pool, so once it is warm a level load or a scroll
// makes no rows.
template <typename TCell>
class GridList {
public:
    using Row = GridListRow<TCell>;

    static constexpr int INVALID_HEIGHT = std::numeric_limits<int>::min();
    // The ring's size the store starts with, hence the most consecutive rows it can span.
    static constexpr int BUFFER_HEIGHT = 500;

    GridList() { ConfigBuffer(20, BUFFER_HEIGHT); }
    GridList(const GridList&) = delete;
    GridList& operator=(const GridList&) = delete;

    // A new ring of `height` empty slots; the width is not used, as every row holds its own columns.
    // Rows held so far go back to the pool first: the new ring would not know where they are.
    void ConfigBuffer(int width, int height) {
        static_cast<void>(width);
        if (height <= 0) {
            engine::Log::Error("ConfigBuffer wrong height");
            return;
        }
        Reset();
        m_bufferHeight = height;
        m_buffer.assign(static_cast<std::size_t>(height), nullptr);
    }
    int BufferHeight() const { return m_bufferHeight; }

    // The ring slot of a height; negative heights wrap too (-1 is the last slot).
    int WrayHeight(int y) const {
        int slot = y % m_bufferHeight;
        return slot < 0 ? slot + m_bufferHeight : slot;
    }

    Row* FirstRow() const { return m_cellRowsList.First() ? m_cellRowsList.First()->Value() : nullptr; }
    Row* LastRow() const { return m_cellRowsList.Last() ? m_cellRowsList.Last()->Value() : nullptr; }
    int FirstRowHeight() const { return HeightOf(FirstRow()); }
    int LastRowHeight() const { return HeightOf(LastRow()); }
    int RowCount() const { return m_cellRowsList.Count(); }

    // A height a ring's size or more rows away from the span shares its slot with a row of another
    // height; comparing Y keeps the lookup from answering with that row.
    Row* GetRowAt(int y) const {
        Row* row = m_buffer[WrayHeight(y)];
        return row != nullptr && row->Y() == y ? row : nullptr;
    }
    bool ContainHeight(int y) const { return GetRowAt(y) != nullptr; }
    TCell GetCell(int x, int y) const {
        Row* row = GetRowAt(y);
        return row ? row->GetValueAt(x) : nullptr;
    }
    bool Contain(int x, int y) const {
        Row* row = GetRowAt(y);
        return row && row->Contain(x);
    }
    // -1 when there is no row y.
    int GetCellCount(int y) const {
        Row* row = GetRowAt(y);
        return row ? row->Count() : -1;
    }

    // Adds the rows up to y first; as empty end rows are dropped, those made for a refused insert go again.
    bool SetCell(int x, int y, TCell cell) {
        bool stored = EnsureIncludeHeight(y) && m_buffer[WrayHeight(y)]->Insert(x, cell);
        EnsureUnusedRowDelete();
        return stored;
    }
    // Overwrites an occupied cell; a null cell removes.
    bool Replace(int x, int y, TCell cell) {
        if (cell == nullptr) return RemoveCell(x, y);
        Row* row = GetRowAt(y);
        return row ? row->Replace(x, cell) : SetCell(x, y, cell);
    }
    bool RemoveCell(int x, int y) {
        Row* row = GetRowAt(y);
        if (row == nullptr) return false;
        bool removed = row->Remove(x);
        EnsureUnusedRowDelete();
        return removed;
    }
    // Empties the store; every row goes back to the pool.
    void Reset() {
        while (Row* row = FirstRow())
            DropRow(*row);
    }

    void SetRemoveUnusedHeadRow(bool remove) { _removeUnusedHeadRow = remove; }
    void SetRemoveUnusedTailRow(bool remove) { _removeUnusedTailRow = remove; }

    // Start-up takes BUFFER_HEIGHT rows from here and gives them back, so boards load without making rows.
    ObjectPool<Row>& RowPool() { return m_rowPool; }

private:
    // Adds every missing row between the span and y, one at a time in height order. Stops at the first row
    // that cannot be placed (the span would outgrow the ring): its slot stays taken, so retrying would never
    // end. SetCell's drop of empty end rows then takes back the rows added before it.
    bool EnsureIncludeHeight(int y) {
        if (RowCount() == 0) return AppendRow(y, true);
        while (LastRowHeight() > y) {
            if (!AppendRow(LastRowHeight() - 1, false)) return false;
        }
        while (FirstRowHeight() < y) {
            if (!AppendRow(FirstRowHeight() + 1, true)) return false;
        }
        return true;
    }

    bool AppendRow(int y, bool atFront) {
        Row*& slot = m_buffer[WrayHeight(y)];
        if (slot != nullptr) {
            engine::Log::Error("BUG");
            return false;
        }
        Row* row = m_rowPool.Get();
        if (row->rowNode.Owner() != nullptr) {
            engine::Log::Error("error");
            return false;
        }
        row->m_y = y;
        if (atFront) {
            m_cellRowsList.AddFirst(row->rowNode);
        } else {
            m_cellRowsList.AddLast(row->rowNode);
        }
        slot = row;
        return true;
    }

    // Drops empty rows from the ends inwards, up to a root row; empty rows between occupied ones stay,
    // keeping the span whole.
    void EnsureUnusedRowDelete() {
        for (Row* row = FirstRow(); _removeUnusedHeadRow && row && Droppable(*row); row = FirstRow())
            DropRow(*row);
        for (Row* row = LastRow(); _removeUnusedTailRow && row && Droppable(*row); row = LastRow())
            DropRow(*row);
    }
    static bool Droppable(const Row& row) { return row.isEmpty() && !row.IsRootRow; }

    static int HeightOf(const Row* row) { return row ? row->Y() : INVALID_HEIGHT; }

    void DropRow(Row& row) {
        m_buffer[WrayHeight(row.Y())] = nullptr;
        m_cellRowsList.Remove(row.rowNode);
        row.Reset();
        m_rowPool.Release(&row);
    }

    ObjectPool<Row> m_rowPool;
    int m_bufferHeight = 0;
    std::vector<Row*> m_buffer;         // slot WrayHeight(y) holds row y or null
    IntrusiveList<Row> m_cellRowsList;  // highest row first, heights consecutive
    bool _removeUnusedHeadRow = true;
    bool _removeUnusedTailRow = true;
};

}  // namespace KelvoGame

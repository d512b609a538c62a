// A grid of text cells, Cells(col, row). The first FixedRows rows and FixedCols
// columns are headers the user cannot edit or select; the others are edited in
// place. The current cell (Col, Row) is always an editable one: it starts at the
// first, Tab and Shift+Tab step through them row by row and leave the grid past
// the last or before the first (Ctrl+Tab at once), the arrow keys stop at the
// headers, and a key typed on a cell starts editing it.
#pragma once

#include <string>

#include "platform/forms/Control.h"

class QModelIndex;

class TStringGrid : public TControl {
public:
    TStringGrid(TComponent* owner, const std::string& name);

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);
    int Col() const;
    int Row() const;
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);

    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);

private:
    class TGridWidget;

    void CheckCell(int col, int row) const;
    void MarkFixedCells();
    bool IsFixed(const QModelIndex& cell) const;
    QModelIndex NearestEditable(const QModelIndex& cell) const;  // invalid when there is none
    QModelIndex StepEditable(const QModelIndex& cell, int step) const;

    TGridWidget* table_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
};

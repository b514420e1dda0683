#pragma once
// A sheet cell outside the grammar of the rule tables: the import that meets it is dropped whole.

#include <stdexcept>
#include <string>
#include <string_view>

class CellError : public std::runtime_error {
public:
    // pColumn may be empty when the parser was handed the cell's text alone; the row walk then finds the column.
    CellError(std::string_view pColumn, std::string pCell, const std::string& pProblem)
        : std::runtime_error(pProblem), mColumn(pColumn), mCell(std::move(pCell))
    {
    }

    const std::string& column() const { return mColumn; }
    const std::string& cell() const { return mCell; }

private:
    std::string mColumn;
    std::string mCell;
};

// The challenge's terminal of the unit tests: lines typed in advance, and what is shown kept as it came,
// in CP866, with "<CLS>" for a clear and "<PAGER>" before what went through the pager; pipes, or a screen
// of a size of the test's choice.
#pragma once

#include <deque>
#include <string>

#include "src/platform/player_terminal.h"

namespace slovar {

class MemoryPlayerTerminal final : public PlayerTerminal {
 public:
  // A line as typed, in CP866 without its line end; when they run out the input ends.
  void Type(std::string line) { typed_.push_back({std::move(line)}); }
  // The screen made another size before the next line.
  void Resize(std::size_t columns, std::size_t rows) { typed_.push_back({"", columns, rows}); }
  void BeAScreen(std::size_t columns, std::size_t rows) {
    screen_ = true;
    columns_ = columns;
    rows_ = rows;
  }

  const std::string& shown() const { return shown_; }
  // What is on the screen: the text shown since the last clear.
  std::string OnTheScreen() const;

  bool screen() const override { return screen_; }
  std::size_t columns() const override { return columns_; }
  std::size_t rows() const override { return rows_; }
  const Charset& charset() const override { return Charset::Utf8(); }

  void Show(const std::string& cp866) override { shown_ += cp866; }
  void Clear() override {
    if (screen_) shown_ += "<CLS>";
  }
  void ShowLong(const std::string& cp866) override;

  LineRead ReadLine(std::string& line) override;

 private:
  // A line, or a new size when it has columns.
  struct Typed {
    std::string line;
    std::size_t columns = 0;
    std::size_t rows = 0;
  };

  std::deque<Typed> typed_;
  std::string shown_;
  bool screen_ = false;
  std::size_t columns_ = 80;
  std::size_t rows_ = 25;
};

}  // namespace slovar

// The table window as start-up sees it: created by its first use, bound as the game's table and
// shown by Show. The program's main and the programs that run the real game (benchmarks) start
// it through this one shell.
#pragma once

#include <memory>

#include "app/StartUp.h"
#include "engine/Seams.h"
#include "windows/frmMain.h"

class TableShell final : public StartUpTable {
 public:
  frmMain& Window() {
    if (!window_) window_ = std::make_unique<frmMain>();
    return *window_;
  }
  bool SetBackground(const QString& path) override { return Window().SetBackground(path); }
  void ClearBackground() override { Window().ClearBackground(); }
  void SetTableLabelColor(const QColor& color) override { Window().SetTableLabelColor(color); }
  void Show() override {
    BindTable(&Window().AsTable());
    Window().show();
  }
  // Hands the window over, for it to outlive the shell.
  std::unique_ptr<frmMain> Release() { return std::move(window_); }

 private:
  std::unique_ptr<frmMain> window_;
};

// The options dialog: the dice colour set with its preview tray, the sound effects, the pace of
// the computer players, sorting and marking of the dice. Done applies the choices for this run,
// Make Default saves them for the next start, Cancel forgets them; Backspace puts the factory
// choices back into the dialog.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "app/SettingsFile.h"
#include "engine/Pacing.h"
#include "windows/KeyMap.h"

namespace Assets {
struct DieSet;
}
class DiePicture;
class frmMain;

class frmOptions : public QDialog {
  Q_OBJECT
 public:
  explicit frmOptions(frmMain* table);
  ~frmOptions() override;

  void cboDiceColor_Click();
  void Form_KeyUp(const KeyAction& action);
  void cmdDone_Click();
  void cmdCancel_Click();
  void cmdMakeDefault_Click();

  QComboBox* DiceColorList() const { return cboDiceColor_; }
  DiePicture* PreviewDie(int i) const { return Picture1_[i]; }
  QWidget* PreviewTray() const { return picTray1_; }
  QRadioButton* SpeedOption(int i) const { return optComputerSpeed_[i]; }
  QRadioButton* SoundOption(int i) const { return optSound_[i]; }  // 0 "Off", 1 "On"
  QCheckBox* SortBox() const { return chkSortDice_; }
  QCheckBox* MarkBox() const { return chkMarkScorers_; }
  QPushButton* DoneButton() const { return cmdDone_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QPushButton* MakeDefaultButton() const { return cmdMakeDefault_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Activate();
  const Assets::DieSet* SelectedSet() const;  // the set chosen in the list, or null
  OptionChoices Choices() const;
  int SelectedSpeed() const;  // 0..2, or -1 when no speed is selected

  frmMain* table_;
  bool activated_ = false;
  QComboBox* cboDiceColor_ = nullptr;
  QWidget* picTray1_ = nullptr;
  std::array<DiePicture*, 6> Picture1_{};
  std::array<QRadioButton*, Pacing::kSpeedChoices> optComputerSpeed_{};
  std::array<QRadioButton*, 2> optSound_{};
  QCheckBox* chkSortDice_ = nullptr;
  QCheckBox* chkMarkScorers_ = nullptr;
  QPushButton* cmdDone_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdMakeDefault_ = nullptr;
};

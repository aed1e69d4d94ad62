// The scenery dialog: the background pictures to choose from ("(None)", the five built-in ones
// and every file of the scenery folders), a stretched preview of the selected one, and Apply,
// which puts it behind the table at once and remembers it for the next start.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "platform/Desktop.h"
#include "platform/PictureFile.h"

class frmMain;

// The preview frame: a thin border and the picture stretched inside it.
class ScenePreview : public QWidget {
 public:
  explicit ScenePreview(QWidget* parent) : QWidget(parent) {}
  void SetPicture(const QImage& image);
  const QPixmap& Picture() const { return picture_; }
  QSize PictureArea() const;  // in device pixels

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap picture_;
};

class frmScenery : public QDialog {
  Q_OBJECT
 public:
  explicit frmScenery(frmMain* table);

  void lstSkin_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdMoreSkins_Click();

  // The full path of the file of the selected scenery-folder item (index 6 and on), set by the
  // preview; empty when that item's file was not found.
  QString CustomSceneryPath;

  QListWidget* List() const { return lstSkin_; }
  ScenePreview* Preview() const { return Image1_; }
  QLabel* NoSkinLabel() const { return lblNoSkin_; }
  QPushButton* ApplyButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QPushButton* MoreButton() const { return cmdMoreSkins_; }
  // The folder the item at this index was listed from (index 6 and on), else empty.
  QString FolderOf(int index) const;

  // The note the preview shows over an item whose file cannot be shown.
  static QString NoteFor(PictureRead::Problem problem);
  // The message Apply shows for it; name is the file's name.
  static QString ApplyProblemText(PictureRead::Problem problem, const QString& name,
                                  const QSize& size);
  // What the player is told when Open Folder's opener did not open folder; "" when it did, or
  // was still at work when the watch ended.
  static QString OpenFolderProblemText(const QString& folder, const OpenerEnd& end);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Activate();
  void ListSceneryFolders();
  void SelectStoredChoice(const QString& stored);
  // The picture file of the item at index: a built-in one, or CustomSceneryPath's search.
  QString PictureFileOf(int index);
  void ShowNote(const QString& note);

  frmMain* table_;
  bool activated_ = false;
  QStringList folders_;  // of items 6 and on, in list order
  QListWidget* lstSkin_ = nullptr;
  ScenePreview* Image1_ = nullptr;
  QLabel* lblNoSkin_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdMoreSkins_ = nullptr;
};

// The file of a scenery folder that an item stands for: the first file the folder lists whose
// name is the item's text followed by a dot and anything, or the item's text alone; "" if none.
QString FindSceneryFile(const QString& folder, const QString& item);

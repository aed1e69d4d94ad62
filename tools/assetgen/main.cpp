// assetgen: draws and synthesises every picture and sound the game carries inside itself.
//
// To regenerate the committed assets, build the `assetgen` target and run it on the assets
// folder, then look at and listen to what changed before committing:
//
//   cmake --build <build> --target assetgen
//   <build>/tools/assetgen/assetgen <source>/assets
//
// Every asset comes from fixed seeds, so a run on unchanged code rewrites identical files.
// The build never runs this program; assets/CMakeLists.txt embeds the committed files.
#include <QGuiApplication>
#include <cstdio>

#include "Generators.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: assetgen <assets folder>\n");
    return 2;
  }
  const QString dir = args[1];
  bool ok = AssetGen::WriteDice(dir);
  ok &= AssetGen::WriteBitmaps(dir);
  ok &= AssetGen::WriteSounds(dir);
  ok &= AssetGen::WriteScenery(dir);
  ok &= AssetGen::WriteTrophy(dir);
  ok &= AssetGen::WriteIcons(dir);
  return ok ? 0 : 1;
}

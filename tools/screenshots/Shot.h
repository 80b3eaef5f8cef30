#pragma once

// One picture the screenshot tool renders: a name (the file DIR/<name>.png), the size the picture
// must have, and a function that builds the screen offscreen and returns its picture. The table of
// every shot, in order, is in Shots.cpp; each area of the program keeps its render functions in a
// source file of its own. Everything runs on the main thread of the tool's QApplication.

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace screenshots {

// Handed to every render function. Before grabbing its picture a render function calls
// `gezin(root)` with the widget it is about to grab (or `widgetYok()` when it draws no widgets),
// while the screen is still alive, so a later check (for example the list of visible controls
// without an accessible name) can walk the screen.
class ShotContext
{
public:
    using RootHook = std::function<void(const QString &shot, QWidget *root)>;

    ShotContext(QString shot, RootHook hook) : shot_(std::move(shot)), hook_(std::move(hook)) {}

    const QString &shot() const { return shot_; }
    void gezin(QWidget *root) const
    {
        if (hook_ && root)
            hook_(shot_, root);
    }
    // A shot drawn straight into a picture, with no widgets to walk, says so instead (the tool
    // fails a shot that does neither; the hook is then called with a null root).
    void widgetYok() const
    {
        if (hook_)
            hook_(shot_, nullptr);
    }

private:
    QString shot_;
    RootHook hook_;
};

struct Shot
{
    QString name;
    QSize size;
    std::function<QImage(const ShotContext &)> render;
};

// Every shot, in the order they are rendered.
const std::vector<Shot> &allShots();

// What is wrong with a rendered picture: empty when it is good, otherwise "eksik" (missing),
// "tek renk" (one colour) or "boyut WxH, beklenen WxH".
QString checkPicture(const QImage &image, QSize expected);

} // namespace screenshots

/*
 * Implements WindowlessTickerHost with real Qt controls that all live under one panel, which owns
 * and deletes them. controls maps each setting name to its widget for designerControl. Every other
 * host call is recorded in a public field that tests read back. The named pointers let tests set
 * or read a control directly.
 */
#pragma once

#include "ticker/ColorPicker.h"
#include "ticker/TickerHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMap>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

// A Designer stand-in: real controls for the bound settings and a record of what the ticker
// asked of the windows around it.
class FakeHost : public WindowlessTickerHost {
public:
    FakeHost()
    {
        // Each range limits the values a test can set on the control.
        width = addSpin("mainwidth", 0, 1000);
        height = addSpin("mainheight", 0, 5000);
        transparency = addSpin("entrybkalpha", 0, 100);
        // Both alpha names share one spin box, so reading either setting reads the same value.
        controls.insert("entrybkgdtclr1a", transparency);
        controls.insert("entrybkgdtclr2a", transparency);
        speed = new QSlider(Qt::Horizontal, &panel);
        speed->setRange(10, 100);
        controls.insert("scrollspeed", speed);
        pause = new QSlider(Qt::Horizontal, &panel);
        pause->setRange(0, 300);
        controls.insert("scrollpause", pause);
        border = new QCheckBox(&panel);
        controls.insert("entrydrawborder", border);
        headlines = new QCheckBox(&panel);
        controls.insert("entryonlyshowheadline", headlines);
        transition = new ColorPicker(&panel);
        controls.insert("bkcolor", transition);
        player = new QComboBox(&panel);
        player->addItems({"HTML5", "Flash"});
        controls.insert("player", player);
        feeds = new QComboBox(&panel);
        feeds->addItems({"Loader", "Snapshot"});
        controls.insert("feeds", feeds);
    }

    // A name that is not in controls gives nullptr.
    QWidget* designerControl(const QString& name) override { return controls.value(name); }
    void setEntryStyleChoice(int index) override { styleChoice = index; }
    void showTickedFeeds(const QStringList& urls) override { ticked = urls; }
    void showNewsFeedsView() override { view = "News Feeds"; }
    void showMyNewsView() override { view = "My News"; }
    void setFontPanelVisible(bool visible) override { fontPanelVisible = visible; }
    void fillFontPanel(int index) override { filledFont = index; }
    void reportProblem(const QString& message) override { problems.append(message); }

    QWidget panel;
    QMap<QString, QWidget*> controls;
    QSpinBox* width;
    QSpinBox* height;
    QSpinBox* transparency;
    QSlider* speed;
    QSlider* pause;
    QCheckBox* border;
    QCheckBox* headlines;
    ColorPicker* transition;
    QComboBox* player;
    QComboBox* feeds;

    // -1 and false mean the ticker never made that call.
    int styleChoice = -1;
    QStringList ticked;
    QString view;
    bool fontPanelVisible = false;
    int filledFont = -1;
    QStringList problems;

private:
    // Creates a spin box under panel and registers it under name in one step.
    QSpinBox* addSpin(const QString& name, int min, int max)
    {
        auto* spin = new QSpinBox(&panel);
        spin->setRange(min, max);
        controls.insert(name, spin);
        return spin;
    }
};

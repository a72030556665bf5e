#pragma once

#include "logging.h"
#include "modelflags.h"

#include <QDebug>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

// The model buttons of the selection and update panels, one per model in the
// order of modelTable().  They tick like radio buttons, except that the ticked
// one can be un-ticked, leaving no model selected.
template<class Button> class ModelButtonSet
{
public:
    // The panel filters the buttons' events.
    void create(QWidget *panel, const QSize &size)
    {
        const ModelInfo *table = modelTable();
        for (int i = 0; i < Model::Count; ++i) {
            auto *button = new Button(panel);
            button->setText(QString::fromLatin1(table[i].label));
            button->setFixedSize(size);
            button->installEventFilter(panel);
            buttons.append(button);
        }
    }

    const QVector<Button *> &all() const { return buttons; }
    bool contains(QObject *object) const
    {
        return buttons.contains(qobject_cast<Button *>(object));
    }

    Button *button(Select flag) const
    {
        const ModelInfo *table = modelTable();
        for (int i = 0; i < Model::Count; ++i) {
            if (table[i].flag == flag)
                return buttons[i];
        }
        return nullptr;
    }

    // `sender` announced `check`: ticked, its model becomes the selection and
    // the others are cleared; un-ticked, its bit leaves the selection.  False
    // (logged as `where`) when `sender` is none of the buttons.
    bool tick(QObject *sender, bool check, Select &select, const char *where) const
    {
        auto *ticked = qobject_cast<Button *>(sender);
        const int index = buttons.indexOf(ticked);
        if (index < 0) {
            qCDebug(lcApp) << where << "error!!!!" << index;
            return false;
        }
        const Select bit = modelTable()[index].flag;
        if (check) {
            select = bit;
            for (Button *button : buttons) {
                if (button != ticked)
                    button->setChecked(false);
            }
        } else {
            select &= ~bit;
        }
        return true;
    }

private:
    QVector<Button *> buttons;
};

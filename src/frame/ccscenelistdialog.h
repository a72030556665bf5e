#ifndef CCSCENELISTDIALOG_H
#define CCSCENELISTDIALOG_H

#include "ccpopupframeless.h"

#include <QString>

class CCListItemWidget;
class QLabel;
class QListWidget;
class QPushButton;

// What the three device scene lists share: six rows for slots 1..6, a title
// over the strip, the OK and cancel buttons, the dark body, and the seven
// scene names (0 the current state, 1..6 the slots). A name given while the
// list is open replaces the one its row shows; a row shows the device's own
// name for its slot ("Preset N") as the title bar does.
class CCSceneListDialog : public CCPopupFrameless
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 6;
    static constexpr int NameCount = 7;

    void setSceneName(int index, const QString &name);
    // The name as given, not as shown.
    QString sceneName(int index) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    struct Look
    {
        int height;
        int listY;
        int buttonY;
    };

    CCSceneListDialog(const QString &title, const QString &cancelText, const Look &look,
                      QWidget *parent);

    // Shows the name of slot row + 1 as it is shown (none when empty); by
    // default in the row's widget.
    virtual void showSceneName(int row, const QString &name);
    void paintEvent(QPaintEvent *event) override;

    // Gives slot row + 1 a row widget showing its number, for the lists that
    // show names in row widgets rather than in the item's text.
    void addRowWidget(int row);
    CCListItemWidget *rowWidget(int row) const;

    QListWidget *list;
    QLabel *titleLabel;
    QPushButton *okButton;
    QPushButton *cancelButton;

private:
    QString names[NameCount];
};

#endif // CCSCENELISTDIALOG_H

#ifndef CCLISTITEMWIDGET_H
#define CCLISTITEMWIDGET_H

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;

// One row of the load and save scene lists: check box, "n:" index, name,
// check box.
class CCListItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCListItemWidget(QWidget *parent = nullptr);

    // Hide only: a hidden box is never shown again.
    void hideCheckBox(bool show);
    void hideTrailingCheckBox(bool show);
    void setIndexText(const QString &text);
    void setNameText(const QString &text);
    QString nameText() const;
    QString indexText() const;

private:
    QCheckBox *leadingCheck;
    QLabel *indexLabel;
    QLabel *nameLabel;
    QCheckBox *trailingCheck;
};

#endif // CCLISTITEMWIDGET_H

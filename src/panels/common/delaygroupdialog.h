#pragma once

#include "ccpopupframeless.h"
#include "dialogprofile.h"
#include "groupsrecord.h"

#include <array>
#include <QList>

class QLabel;
class QPushButton;

// The sixteen delay-group masks of a GroupsRecord (bit c = output channel c).
using DelayGroupMasks = std::array<int, GroupsRecord::DelayGroups>;

// The delay-group dialog of every model: one row per group and one button per
// output channel, as many of each as the model has channels.  The selected
// row's members are checked; channels of other groups are black and cannot be
// taken, so a channel joins at most one group.  Masks without a row travel
// unchanged.  Run modally; after an accepted run getGroups() holds the result.
class DelayGroupDialog : public CCPopupFrameless
{
    Q_OBJECT
public:
    DelayGroupDialog(const DelayGroupProfile &profile, const DelayGroupMasks &groups,
                     QWidget *parent = nullptr);
    ~DelayGroupDialog() override;

    // Loads the masks and brings rows and channel buttons in line with them;
    // the shown groups lose bits of channels the model does not have.
    void setGroups(const DelayGroupMasks &groups);
    DelayGroupMasks getGroups() const { return m_masks; }
    // The first checked row, 0 when none is.
    int selectedRow() const;

    const DelayGroupProfile &profile() const { return m_profile; }
    QLabel *promptLabel() const { return m_prompt; }
    QLabel *groupsLabel() const { return m_groupsLabel; }
    const QList<QPushButton *> &channelButtons() const { return m_channels; }
    const QList<QPushButton *> &rows() const { return m_rows; }
    const QList<QPushButton *> &deleteButtons() const { return m_deletes; }
    QPushButton *saveButton() const { return m_save; }

public slots:
    void onBtnGroup();
    void onBtnChn();
    void onBtnDel();
    void onBtnSave();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class ChannelState { Member, Free, OtherGroup };

    void selectRow(int row);
    void recordSelected();
    void deleteRow(int row);
    // The channels of the group selected until now pass to the other-group state.
    void releaseChecked();
    void setState(QPushButton *button, ChannelState state);

    const DelayGroupProfile &m_profile;
    QLabel *m_prompt;
    QList<QPushButton *> m_channels;
    QLabel *m_groupsLabel;
    QPushButton *m_save;
    QList<QPushButton *> m_rows;
    QList<QPushButton *> m_deletes;
    DelayGroupMasks m_masks;
};

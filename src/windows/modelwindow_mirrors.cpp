// The window core's channel selection and the editor mirrors: the EQ table
// and crossover editor of the current channel drive those of its bridge
// partner and link members, connection by connection.

#include "modelwindow.h"

#include "allchannelpanel.h"
#include "appvar.h"
#include "cceqpanel.h"
#include "ccfilter.h"

#include <QDebug>

int ModelWindow::bridgePartner(int ch) const
{
    if (ch < 0 || ch >= 2 * m_profile.bridgePairs || !(m_bridgeFlgs & Bridge::pairBit(ch / 2)))
        return -1;
    return ch ^ 1;
}

QVector<int> ModelWindow::linkMembers(int ch) const
{
    const int n = m_profile.outputs;
    QVector<int> members;
    if (ch < 0 || ch >= n)
        return members;
    for (int k = 0; k < n; ++k) {
        const quint16 mask = liveAppVar.linkGroups[k];
        if (!(mask & (1u << ch)))
            continue;
        for (int c = 0; c < n; ++c) {
            if (c != ch && (mask & (1u << c)))
                members.append(c);
        }
        break;
    }
    return members;
}

QVector<int> ModelWindow::mirrorTargets(int ch) const
{
    QVector<int> targets;
    const int partner = bridgePartner(ch);
    if (partner >= 0)
        targets.append(partner);
    for (int c : linkMembers(ch)) {
        if (c != partner)
            targets.append(c);
    }
    return targets;
}

void ModelWindow::connectMirror(int from, int to)
{
    if (from == to || !m_eqPanels.value(from) || !m_eqPanels.value(to))
        return;
    // Direct and single: the band arrays live only while they are emitted,
    // and a second connection would only repeat the same copy.
    connect(m_eqPanels[from], &CCEqPanel::eqAllParam, m_eqPanels[to], &CCEqPanel::onEqAllParam,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(m_filters[from], &CCFilter::filterChange, m_filters[to], &CCFilter::onFilterChange,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void ModelWindow::cutMirrors()
{
    for (int j = 0; j < m_eqPanels.size(); ++j) {
        for (int k = 0; k < m_eqPanels.size(); ++k) {
            if (j == k)
                continue;
            disconnect(m_eqPanels[j], &CCEqPanel::eqAllParam, m_eqPanels[k],
                       &CCEqPanel::onEqAllParam);
            disconnect(m_filters[j], &CCFilter::filterChange, m_filters[k],
                       &CCFilter::onFilterChange);
        }
    }
}

void ModelWindow::linkConnect()
{
    qDebug() << tag("linkConnect").constData() << m_currentCh;
    cutMirrors();
    for (int c : linkMembers(m_currentCh))
        connectMirror(m_currentCh, c);
}

void ModelWindow::bridgeConnect()
{
    const int partner = bridgePartner(m_currentCh);
    if (partner >= 0)
        connectMirror(m_currentCh, partner);
}

void ModelWindow::rewireMirrors()
{
    ensureChannels();
    linkConnect();
    bridgeConnect();
}

void ModelWindow::onChannelChange(int chn)
{
    const int ch = chn - 1;
    if (ch < 0 || ch >= m_profile.outputs) {
        qDebug() << tag("onChannelChange").constData() << "error!!!!" << chn;
        return;
    }
    ensureChannels();
    m_eqPanels[m_currentCh]->hide();
    m_filters[m_currentCh]->hide();
    m_currentCh = ch;
    m_chnPanel->setActiveChannel(ch);
    m_eqPanels[ch]->show();
    m_filters[ch]->show();
    rewireMirrors();
    qDebug() << "当前通道是:" << chn;
    update();
}

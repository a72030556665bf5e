#include "ccfactorygoingbox.h"

CCFactoryGoingBox::CCFactoryGoingBox(QWidget *parent)
    : CCNoticeBox(tr("恢复出厂设置进行中，请耐心等待......！"), parent)
{
}

/*
 * Hands CCNoticeBox a translated success message and adds nothing else.
 */
#include "ccsavefinishbox.h"

CCSaveFinishBox::CCSaveFinishBox(QWidget *parent)
    : CCNoticeBox(tr("恭喜，保存数据成功！"), parent)
{
}

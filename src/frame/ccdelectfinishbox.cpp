/*
 * Gives the notice box its fixed, translated text about the deletion.
 */
#include "ccdelectfinishbox.h"

CCDelectFinishBox::CCDelectFinishBox(QWidget *parent)
    : CCNoticeBox(tr("删除成功！"), parent)
{
}

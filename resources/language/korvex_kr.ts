<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>BassDialog</name>
    <message>
        <source>超低音设置</source>
        <translation>서브우퍼 설정</translation>
    </message>
    <message>
        <source>请选择通道(最多4个通道)</source>
        <translation>채널을 선택하세요 (최대 4개)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CCAbout</name>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CCConfirmBox</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CCDelectFinishBox</name>
    <message>
        <source>删除成功！</source>
        <translation>삭제되었습니다!</translation>
    </message>
</context>
<context>
    <name>CCDeleteScene</name>
    <message>
        <source>删除机器单个场景</source>
        <translation>장치 장면 삭제</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>请勾选!</source>
        <translation>장면을 선택하세요!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>您确定要删除选中的场景？</source>
        <translation>선택한 장면을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CCDeviceNotices</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>未连接设备,请连接DSP后再试！</source>
        <translation>연결된 앰프가 없습니다. DSP를 연결한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CCEQGainSingleCh</name>
    <message>
        <source>PK</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>HS</source>
        <translation>HS</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>NF</translation>
    </message>
    <message>
        <source>AP1</source>
        <translation>AP1</translation>
    </message>
    <message>
        <source>AP2</source>
        <translation>AP2</translation>
    </message>
    <message>
        <source>Peaking</source>
        <translation>피킹</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>로우 셸빙</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>하이 셸빙</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>노치</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>1차 올패스</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>2차 올패스</translation>
    </message>
</context>
<context>
    <name>CCEQGainSingleCh_input</name>
    <message>
        <source>PK</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>HS</source>
        <translation>HS</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>NF</translation>
    </message>
    <message>
        <source>AP1</source>
        <translation>AP1</translation>
    </message>
    <message>
        <source>AP2</source>
        <translation>AP2</translation>
    </message>
    <message>
        <source>Peaking</source>
        <translation>피킹</translation>
    </message>
    <message>
        <source>Low shelving</source>
        <translation>로우 셸빙</translation>
    </message>
    <message>
        <source>High shelving</source>
        <translation>하이 셸빙</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>노치</translation>
    </message>
    <message>
        <source>1&apos; Ord.allpass</source>
        <translation>1차 올패스</translation>
    </message>
    <message>
        <source>2&apos; Ord.allpass</source>
        <translation>2차 올패스</translation>
    </message>
</context>
<context>
    <name>CCEqPanel</name>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q값</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>+15</source>
        <translation>+15</translation>
    </message>
    <message>
        <source>0dB</source>
        <translation>0dB</translation>
    </message>
    <message>
        <source>-15</source>
        <translation>-15</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>바이패스</translation>
    </message>
</context>
<context>
    <name>CCEqPanel_input10</name>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q값</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>+15</source>
        <translation>+15</translation>
    </message>
    <message>
        <source>0dB</source>
        <translation>0dB</translation>
    </message>
    <message>
        <source>-15</source>
        <translation>-15</translation>
    </message>
    <message>
        <source>直通</source>
        <translation>우회</translation>
    </message>
</context>
<context>
    <name>CCEquilibriumBtns</name>
    <message>
        <source>参数均衡</source>
        <translation>파라메트릭 EQ</translation>
    </message>
    <message>
        <source>图示均衡</source>
        <translation>그래픽 EQ</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>EQ 초기화</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>EQ 바이패스</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>EQ 복원</translation>
    </message>
</context>
<context>
    <name>CCFactoryGoingBox</name>
    <message>
        <source>恢复出厂设置进行中，请耐心等待......！</source>
        <translation>공장 초기화 중입니다. 잠시 기다려 주세요......!</translation>
    </message>
</context>
<context>
    <name>CCFilter</name>
    <message>
        <source>巴特沃斯</source>
        <translation>버터워스</translation>
    </message>
    <message>
        <source>贝塞尔</source>
        <translation>베셀</translation>
    </message>
    <message>
        <source>宁克</source>
        <translation>링크위츠</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>6dB/Oct</source>
        <translation>6dB/옥타브</translation>
    </message>
    <message>
        <source>12dB/Oct</source>
        <translation>12dB/옥타브</translation>
    </message>
    <message>
        <source>18dB/Oct</source>
        <translation>18dB/옥타브</translation>
    </message>
    <message>
        <source>24dB/Oct</source>
        <translation>24dB/옥타브</translation>
    </message>
    <message>
        <source>30dB/Oct</source>
        <translation>30dB/옥타브</translation>
    </message>
    <message>
        <source>36dB/Oct</source>
        <translation>36dB/옥타브</translation>
    </message>
    <message>
        <source>42dB/Oct</source>
        <translation>42dB/옥타브</translation>
    </message>
    <message>
        <source>48dB/Oct</source>
        <translation>48dB/옥타브</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>斜率</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>하이패스 필터</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>로우패스 필터</translation>
    </message>
</context>
<context>
    <name>CCG9Config</name>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>高电平混入音量:</source>
        <translation>하이 레벨 믹스 볼륨:</translation>
    </message>
    <message>
        <source>语言(Language):</source>
        <translation>언어(Language):</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>自动静音:</source>
        <translation>자동 음소거:</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>7s</source>
        <translation>7s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>节能模式(30-600S):</source>
        <translation>절전 모드(30-600초):</translation>
    </message>
    <message>
        <source>高电平噪声门阈值:</source>
        <translation>하이 레벨 노이즈 게이트:</translation>
    </message>
    <message>
        <source>AUX噪声门阈值:</source>
        <translation>AUX 노이즈 게이트:</translation>
    </message>
    <message>
        <source>光纤噪声门阈值:</source>
        <translation>광 입력 노이즈 게이트:</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>该操作将引起设备重启并恢复到出厂时的状态</source>
        <translation>장치가 다시 시작되고 공장 출하 상태로 복원됩니다.</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>错误型号,升级失败</source>
        <translation>잘못된 모델, 업데이트 실패</translation>
    </message>
    <message>
        <source>错误文件,升级失败</source>
        <translation>잘못된 파일, 업데이트 실패</translation>
    </message>
    <message>
        <source>错误校验和,升级失败</source>
        <translation>체크섬 오류, 업데이트 실패</translation>
    </message>
    <message>
        <source>设备无应答,恢复出厂设置未完成！</source>
        <translation>장치가 응답하지 않았습니다. 공장 초기화가 완료되지 않았습니다!</translation>
    </message>
</context>
<context>
    <name>CCLoaderSingleSceneOnMachine</name>
    <message>
        <source>加载机器单个场景</source>
        <translation>장치 장면 불러오기</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CCModelButtonOK</name>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CCMsgBoxChnName</name>
    <message>
        <source>设置通道名称</source>
        <translation>채널 이름 설정</translation>
    </message>
    <message>
        <source>当前通道的名称</source>
        <translation>현재 채널 이름</translation>
    </message>
    <message>
        <source>请输入你需要的名称</source>
        <translation>새 이름을 입력하세요</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CCNoticeBox</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CCPasswordInputBox</name>
    <message>
        <source>请输入密码</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>请输入3-8位数字或字母</source>
        <translation>영문자 또는 숫자 3~8자</translation>
    </message>
    <message>
        <source>请再次输入密码</source>
        <translation>비밀번호 다시 입력</translation>
    </message>
    <message>
        <source>请再输入一遍确认</source>
        <translation>확인을 위해 한 번 더 입력</translation>
    </message>
    <message>
        <source>密码提示</source>
        <translation>비밀번호 안내</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>密码不能小于3位！</source>
        <translation>최소 3자 이상이어야 합니다!</translation>
    </message>
    <message>
        <source>俩次输入不一致，请重新输入！</source>
        <translation>입력이 일치하지 않습니다. 다시 입력하세요!</translation>
    </message>
</context>
<context>
    <name>CCPopScene</name>
    <message>
        <source>场景管理</source>
        <translation>장면 관리</translation>
    </message>
    <message>
        <source> 加载机器上的单个场景</source>
        <translation> 장치의 장면 불러오기</translation>
    </message>
    <message>
        <source> 保存单个场景到机器</source>
        <translation> 장치에 장면 저장</translation>
    </message>
    <message>
        <source> 删除机器上的单个场景</source>
        <translation> 장치의 장면 삭제</translation>
    </message>
    <message>
        <source> 加载电脑上的单个场景</source>
        <translation> PC에서 장면 불러오기</translation>
    </message>
    <message>
        <source> 保存单个场景到电脑</source>
        <translation> PC에 장면 저장</translation>
    </message>
    <message>
        <source> 加载电脑的整机场景</source>
        <translation> PC에서 전체 장면 불러오기</translation>
    </message>
    <message>
        <source> 保存整机场景到电脑</source>
        <translation> PC에 전체 장면 저장</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>场景名为空, 保存失败！</source>
        <translation>장면 이름이 비어 있어 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CCResetEq</name>
    <message>
        <source>重置均衡</source>
        <translation>EQ 초기화</translation>
    </message>
    <message>
        <source>重置所选通道的EQ</source>
        <translation>선택한 채널의 EQ 초기화</translation>
    </message>
    <message>
        <source>重置所有通道的EQ</source>
        <translation>모든 채널의 EQ 초기화</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CCSaveFinishBox</name>
    <message>
        <source>恭喜，保存数据成功！</source>
        <translation>데이터가 저장되었습니다!</translation>
    </message>
</context>
<context>
    <name>CCSaveSingleSceneToMachine</name>
    <message>
        <source>保存单个场景到机器</source>
        <translation>장치에 장면 저장</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CCSceneAndMiscPanel</name>
    <message>
        <source>输入设置</source>
        <translation>입력 설정</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>입력 볼륨</translation>
    </message>
    <message>
        <source>超低音设置</source>
        <translation>서브우퍼</translation>
    </message>
    <message>
        <source>延时计算</source>
        <translation>딜레이 계산</translation>
    </message>
    <message>
        <source>延时分组</source>
        <translation>딜레이 그룹</translation>
    </message>
</context>
<context>
    <name>CCSceneListDialog</name>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CCTitleBar</name>
    <message>
        <source>未连接</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>主音源:</source>
        <translation>메인 소스:</translation>
    </message>
    <message>
        <source>高/低电平</source>
        <translation>하이/로우 레벨</translation>
    </message>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>高电平混入</source>
        <translation>하이 레벨 믹스</translation>
    </message>
    <message>
        <source>当前</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>장면 관리</translation>
    </message>
    <message>
        <source>预设 </source>
        <translation>프리셋 </translation>
    </message>
</context>
<context>
    <name>CCTotalVolPanel</name>
    <message>
        <source>总音量</source>
        <translation>마스터 볼륨</translation>
    </message>
</context>
<context>
    <name>CCUsbLoading</name>
    <message>
        <source>正在加载,请不要断开连接或者关闭DSP电源</source>
        <translation>로딩 중입니다. 연결을 끊거나 DSP 전원을 끄지 마세요</translation>
    </message>
    <message>
        <source>请等待，谢谢！</source>
        <translation>잠시 기다려 주세요. 감사합니다!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DSPCommunicator</name>
    <message>
        <source>场景文件型号错误,加载失败！</source>
        <translation>다른 모델의 장면 파일입니다. 불러오지 못했습니다!</translation>
    </message>
    <message>
        <source>场景文件已损坏或格式错误,加载失败！</source>
        <translation>장면 파일이 손상되었거나 올바른 장면 파일이 아닙니다. 불러오지 못했습니다!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>장면 파일을 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>设备无应答,数据传输失败！</source>
        <translation>장치가 응답하지 않습니다. 전송에 실패했습니다!</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>전송이 진행 중입니다. 잠시 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>恢复出厂设置中断了场景传输,传输未完成！</source>
        <translation>공장 초기화로 장면 전송이 중단되었습니다. 전송이 완료되지 않았습니다!</translation>
    </message>
    <message>
        <source>无法读取场景文件,加载失败！</source>
        <translation>장면 파일을 읽을 수 없습니다. 불러오지 못했습니다!</translation>
    </message>
    <message>
        <source>场景文件中有超出%1~%2Hz的分频频率,已调整到范围内：</source>
        <translation>장면 파일에 %1–%2 Hz 범위를 벗어난 크로스오버 주파수가 있어 범위 안으로 조정했습니다:</translation>
    </message>
    <message>
        <source>%1 %2：文件中为%3Hz,现为%4Hz</source>
        <translation>%1 %2: 파일의 값 %3 Hz, 현재 %4 Hz</translation>
    </message>
    <message>
        <source>场景%1</source>
        <translation>장면 %1</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>하이패스 필터</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>로우패스 필터</translation>
    </message>
    <message>
        <source>……另有%1处</source>
        <translation>… 외 %1개</translation>
    </message>
    <message>
        <source>设备无应答,场景保存未完成！</source>
        <translation>장치가 응답하지 않았습니다. 장면 저장이 완료되지 않았습니다!</translation>
    </message>
    <message>
        <source>设备无应答,场景删除未完成！</source>
        <translation>장치가 응답하지 않았습니다. 장면 삭제가 완료되지 않았습니다!</translation>
    </message>
</context>
<context>
    <name>DelayCalcDialog</name>
    <message>
        <source>延时计算</source>
        <translation>딜레이 계산</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>单位:毫秒</source>
        <translation>단위: ms</translation>
    </message>
    <message>
        <source>单位:厘米</source>
        <translation>단위: cm</translation>
    </message>
    <message>
        <source>单位:英寸</source>
        <translation>단위: 인치</translation>
    </message>
</context>
<context>
    <name>DelayGroupDialog</name>
    <message>
        <source>延时分组</source>
        <translation>딜레이 그룹</translation>
    </message>
    <message>
        <source>请选择通道</source>
        <translation>채널을 선택하세요</translation>
    </message>
    <message>
        <source>延时分组设置</source>
        <translation>딜레이 그룹 설정</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>EditedChannelCaption</name>
    <message>
        <source>正在编辑</source>
        <translation>편집 중</translation>
    </message>
</context>
<context>
    <name>F5Window</name>
    <message>
        <source>高电平</source>
        <translation>하이 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>광 입력</translation>
    </message>
</context>
<context>
    <name>G9InputChn</name>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>正相</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>반전</translation>
    </message>
</context>
<context>
    <name>G9Window</name>
    <message>
        <source>高/低电平</source>
        <translation>하이/로우 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>광 입력</translation>
    </message>
</context>
<context>
    <name>H2Window</name>
    <message>
        <source>高/低电平</source>
        <translation>하이/로우 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>광 입력</translation>
    </message>
</context>
<context>
    <name>HighInputPanel</name>
    <message>
        <source>输入设置</source>
        <translation>입력 설정</translation>
    </message>
    <message>
        <source>重置均衡</source>
        <translation>EQ 초기화</translation>
    </message>
    <message>
        <source>直通均衡</source>
        <translation>EQ 바이패스</translation>
    </message>
    <message>
        <source>恢复均衡</source>
        <translation>EQ 복원</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>InputNames</name>
    <message>
        <source>高1</source>
        <translation>고1</translation>
    </message>
    <message>
        <source>高2</source>
        <translation>고2</translation>
    </message>
    <message>
        <source>高3</source>
        <translation>고3</translation>
    </message>
    <message>
        <source>高4</source>
        <translation>고4</translation>
    </message>
    <message>
        <source>高5</source>
        <translation>고5</translation>
    </message>
    <message>
        <source>高6</source>
        <translation>고6</translation>
    </message>
    <message>
        <source>高7</source>
        <translation>고7</translation>
    </message>
    <message>
        <source>高8</source>
        <translation>고8</translation>
    </message>
    <message>
        <source>高9</source>
        <translation>고9</translation>
    </message>
    <message>
        <source>高10</source>
        <translation>고10</translation>
    </message>
    <message>
        <source>高11</source>
        <translation>고11</translation>
    </message>
    <message>
        <source>高12</source>
        <translation>고12</translation>
    </message>
    <message>
        <source>高/低1</source>
        <translation>고/저1</translation>
    </message>
    <message>
        <source>高/低2</source>
        <translation>고/저2</translation>
    </message>
    <message>
        <source>高/低3</source>
        <translation>고/저3</translation>
    </message>
    <message>
        <source>高/低4</source>
        <translation>고/저4</translation>
    </message>
    <message>
        <source>高/低5</source>
        <translation>고/저5</translation>
    </message>
    <message>
        <source>高/低6</source>
        <translation>고/저6</translation>
    </message>
    <message>
        <source>高/低7</source>
        <translation>고/저7</translation>
    </message>
    <message>
        <source>高/低8</source>
        <translation>고/저8</translation>
    </message>
    <message>
        <source>低1</source>
        <translation>저1</translation>
    </message>
    <message>
        <source>低2</source>
        <translation>저2</translation>
    </message>
    <message>
        <source>低3</source>
        <translation>저3</translation>
    </message>
    <message>
        <source>低4</source>
        <translation>저4</translation>
    </message>
    <message>
        <source>低5</source>
        <translation>저5</translation>
    </message>
    <message>
        <source>低6</source>
        <translation>저6</translation>
    </message>
    <message>
        <source>AUX1</source>
        <translation>AUX1</translation>
    </message>
    <message>
        <source>AUX2</source>
        <translation>AUX2</translation>
    </message>
    <message>
        <source>光左</source>
        <translation>광 L</translation>
    </message>
    <message>
        <source>光右</source>
        <translation>광 R</translation>
    </message>
    <message>
        <source>蓝左</source>
        <translation>BT L</translation>
    </message>
    <message>
        <source>蓝右</source>
        <translation>BT R</translation>
    </message>
    <message>
        <source>同左</source>
        <translation>동축 L</translation>
    </message>
    <message>
        <source>同右</source>
        <translation>동축 R</translation>
    </message>
</context>
<context>
    <name>InputVolDialog</name>
    <message>
        <source>输入音量</source>
        <translation>입력 볼륨</translation>
    </message>
</context>
<context>
    <name>J35Window</name>
    <message>
        <source>高/低电平</source>
        <translation>하이/로우 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>광 입력</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPanel</name>
    <message>
        <source>选择机型：</source>
        <translation>모델 선택:</translation>
    </message>
    <message>
        <source>加载中, 请等待 ......</source>
        <translation>로딩 중입니다. 잠시 기다려 주세요 ......</translation>
    </message>
</context>
<context>
    <name>ModelWindow</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>저장되었습니다!</translation>
    </message>
    <message>
        <source>场景文件保存失败！</source>
        <translation>장면 파일을 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>无法读取固件文件,升级失败</source>
        <translation>펌웨어 파일을 읽을 수 없습니다, 업데이트 실패</translation>
    </message>
    <message>
        <source>数据传输进行中,请稍后再试！</source>
        <translation>전송이 진행 중입니다. 잠시 후 다시 시도하세요!</translation>
    </message>
    <message>
        <source>设备无应答,正在重试,请稍候......</source>
        <translation>장치가 응답하지 않습니다. 재시도 중입니다. 잠시 기다려 주세요......</translation>
    </message>
</context>
<context>
    <name>Orbi59Window</name>
    <message>
        <source>高电平</source>
        <translation>하이 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>광 입력</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>로우 레벨</translation>
    </message>
    <message>
        <source>同轴</source>
        <translation>동축</translation>
    </message>
</context>
<context>
    <name>OutputStrip</name>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>正相</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>反相</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>联调</source>
        <translation>연동</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>确定将</source>
        <translation>정말 </translation>
    </message>
    <message>
        <source>的EQ和滤波器设置复制给</source>
        <translation>의 EQ 및 필터 설정을 </translation>
    </message>
    <message>
        <source>吗?</source>
        <translation>에 복사하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PairPanel</name>
    <message>
        <source>桥接</source>
        <translation>브리지</translation>
    </message>
    <message>
        <source>确定要将</source>
        <translation>정말 </translation>
    </message>
    <message>
        <source>和</source>
        <translation>와(과) </translation>
    </message>
    <message>
        <source>设置为桥接模式?</source>
        <translation>을(를) 브리지 모드로 설정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>R3LWindow</name>
    <message>
        <source>高/低电平</source>
        <translation>하이/로우 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
</context>
<context>
    <name>R3Window</name>
    <message>
        <source>高电平</source>
        <translation>하이 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
</context>
<context>
    <name>SourceLabelColumn</name>
    <message>
        <source>IN</source>
        <translation>입력</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>打开升级文件</source>
        <translation>업데이트 파일 열기</translation>
    </message>
    <message>
        <source>未选择固件文件，本软件将退出。
功放仍处于升级模式，
下次启动时请选择固件文件完成升级。</source>
        <translation>펌웨어 파일을 선택하지 않아 프로그램을 종료합니다.
앰프는 업데이트 모드에 그대로 있습니다.
다음 시작 때 파일을 선택하여 업데이트를 마치십시오.</translation>
    </message>
</context>
<context>
    <name>UpdatePanel</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>펌웨어 업데이트가 완료되지 않았으며 앰프가 아직 업데이트 모드에 있습니다. 펌웨어 파일을 다시 선택하여 업데이트를 다시 진행하십시오. 프로그램을 시작할 때마다 파일 선택을 요청합니다.</translation>
    </message>
    <message>
        <source>设备无应答，固件升级未完成，功放仍处于升级模式。请重新选择固件文件再次升级，本软件启动时也会提示选择文件。</source>
        <translation>장치가 응답하지 않았습니다. 펌웨어 업데이트가 완료되지 않았으며 앰프가 아직 업데이트 모드에 있습니다. 펌웨어 파일을 다시 선택하여 업데이트를 다시 진행하십시오. 프로그램을 시작할 때마다 파일 선택을 요청합니다.</translation>
    </message>
    <message>
        <source>固件升级完成！功放正在重启，稍后本软件将重新连接。</source>
        <translation>펌웨어 업데이트가 완료되었습니다! 앰프가 다시 시작되는 중이며, 잠시 후 프로그램이 다시 연결됩니다.</translation>
    </message>
</context>
<context>
    <name>UsbThread</name>
    <message>
        <source>待发送的设置过多,部分设置未发送到设备,请稍后重新设置！</source>
        <translation>전송 대기 중인 설정이 너무 많아 일부 설정이 장치에 전달되지 않았습니다. 잠시 후 다시 설정하십시오!</translation>
    </message>
</context>
<context>
    <name>V7Window</name>
    <message>
        <source>高电平</source>
        <translation>하이 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>광 입력</translation>
    </message>
</context>
<context>
    <name>W47Window</name>
    <message>
        <source>高/低电平</source>
        <translation>하이/로우 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>광 입력</translation>
    </message>
</context>
<context>
    <name>g9awindow</name>
    <message>
        <source>高/低电平</source>
        <translation>하이/로우 레벨</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Aux</translation>
    </message>
    <message>
        <source>蓝牙</source>
        <translation>블루투스</translation>
    </message>
    <message>
        <source>光纤</source>
        <translation>광 입력</translation>
    </message>
</context>
</TS>

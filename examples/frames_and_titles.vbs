' A chart's frame, titles and free texts, with charts placed inside it.
Set z = CreateObject("Zintaro.API")

Set c = z.MultiChart(520, 320, &HF4F6FA, &H8090A0)
c.setRoundedFrame &HFFFFFF, 14
c.setDropShadow
Call c.addTitle("Quarterly report <*font=italic,size=10*>(all figures in millions)", "bold", 14, &H203050, &HDCE4F0)
Call c.addTitle2(z.BottomRight, "Source: the finance department", "", 8, &H707070)

Set note = c.addText(170, 150, "Texts can have<*br*><*color=C03030*>mark-up<*/font*>, margins and frames", "", 11, &H303030, z.Center)
note.setBackground &HFFFFE0, &HC0C000, 1
note.setMargin 8
note.setRoundedCorners 6

Call c.addLine(30, 250, 310, 250, c.dashLineColor(&H3060C0, z.DashLine), 2)
Call c.addText(30, 256, "A dashed line, 2 pixels wide", "", 8)

Set inner = z.MultiChart(160, 90, c.linearGradientColor(0, 0, 160, 90, &HFFB0B0, &HB0B0FF), &H606080, 1)
Call inner.addTitle("A chart inside", "", 9)
c.addChart 340, 70, inner
Set other = z.MultiChart(160, 90, z.metalColor(&H99CCFF), &H606080)
Call other.addTitle("and another", "italic", 9)
c.addChart 340, 180, other

c.makeChart "frames_and_titles.png"
c.makeChart "frames_and_titles.svg"

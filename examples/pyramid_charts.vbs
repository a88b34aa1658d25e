' Pyramid, cone and funnel charts: sides, view angles, gaps, borders, shading and labels with join lines.
Set z = CreateObject("Zintaro.API")

data = Array(45, 25, 15, 10, 5)
labels = Array("Base", "Loyal", "Active", "Engaged", "Champions")

Set page = z.MultiChart(960, 660, &HFFFFFF)
Call page.addTitle("Pyramid, cone and funnel charts", "bold", 12)

' Data and nothing else.
Set plain = z.PyramidChart(320, 300)
plain.setData data, labels
Call plain.addTitle("Data alone", "", 10)
page.addChart 0, 30, plain

' A cone seen from above, with gaps and percentages inside.
Set cone = z.PyramidChart(320, 300)
cone.setData data, labels
Call cone.addTitle("Cone, view angle, gaps", "", 10)
cone.setConeSize 110, 160, 80, 210
cone.setViewAngle 15
cone.setLayerGap 0.02
cone.setCenterLabel "{percent|0}%", "bold", 9, &HFFFFFF
cone.setRightLabel "{label}"
page.addChart 320, 30, cone

' A funnel with labels on both sides.
Set funnel = z.PyramidChart(320, 300)
funnel.setData Array(1000, 620, 300, 120, 45), Array("Visits", "Sign-ups", "Trials", "Offers", "Sales")
Call funnel.addTitle("Funnel, labels both sides", "", 10)
funnel.setFunnelSize 160, 165, 80, 220
funnel.setViewAngle 10
funnel.setLeftLabel "{label}"
funnel.setRightLabel "{value}"
funnel.setLayerBorder &HFFFFFF, 1
page.addChart 640, 30, funnel

' A six-sided pyramid, turned and lit.
Set hexagon = z.PyramidChart(320, 300)
hexagon.setData data, labels
Call hexagon.addTitle("Six sides, turned, lit", "", 10)
hexagon.setPyramidSize 110, 170, 90, 200
hexagon.setPyramidSides 6
hexagon.setViewAngle 20, 15
hexagon.setLighting 0.4, 0.6, 0.8, 10
hexagon.setLayerBorder &H404040
page.addChart 0, 350, hexagon

' A flat pyramid with a gradient and settings per layer.
Set graded = z.PyramidChart(320, 300)
graded.setData data, labels
Call graded.addTitle("Gradient, settings per layer", "", 10)
graded.setGradientShading 1.3, 0.7
graded.setJoinLine &H888888, 1
graded.setJoinLineGap 4, 16, 4
graded.getLayer(4).setColor &HDD3333
graded.getLayer(4).setRightLabel "<*font=bold*>{label} ({percent}%)"
graded.getLayer(0).setLayerGap 0.04
page.addChart 320, 350, graded

' A twisted pyramid lying on its side, with a legend.
Set turned = z.PyramidChart(320, 300)
turned.setData data, labels
Call turned.addTitle("Twisted, with a legend", "", 10)
turned.setPyramidSize 190, 165, 80, 200
turned.setViewAngle 0, 0, 90
turned.setCenterLabel "{value}", "", 8, &HFFFFFF
Call turned.addLegend(8, 40, True, "", 8).setBackground(z.Transparent)
page.addChart 640, 350, turned

page.makeChart "pyramid_charts.png"

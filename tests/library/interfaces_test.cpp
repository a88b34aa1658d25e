// Every class's identifiers and slot order, written out once more by hand: compiled clients hold them, so a change
// to a declaration that moves a slot or an identifier must show here.
#include <sstream>

#include "server/catalog.h"
#include "support/library_support.h"
#include "typelib/class_info.h"

using namespace zintaro;

namespace {

// For each class: its name, class identifier and interface identifier; the identifiers of its older interfaces,
// oldest first; then its records in slot order from slot 7, a method by its name and a property by its name and
// the kinds of its records in order (g get, l let, s set).
const char* const interfaces = R"(
API D5BD4E11-C316-4009-9E52-4EAC8F3A92F3 565E7BCA-3A84-46E7-93BB-CA4BF8628A56
  older B1E61D23-EEA0-4A9A-B02E-4BBCA5A7929B D85423DA-9D55-47DD-93AF-4F47F70544F7
  older 0A63092C-5C12-41D5-82F4-EC1C3FAA57C0 6D7F0AC1-5EC3-4A04-A439-94DF8BEEC92D
  older C15709CF-2E49-4C98-82F5-D8F3F1C439E4 00465108-BBB5-492C-89F1-0E18CF5EB7B5
  BottomLeft:gls BottomCenter:gls BottomRight:gls Left:gls Center:gls Right:gls TopLeft:gls TopCenter:gls
  TopRight:gls Top:gls Bottom:gls Transparent:gls Palette:gls BackgroundColor:gls LineColor:gls textColor:gls
  DataColor:gls SameAsMainColor:gls NoValue:gls LogTick:gls TouchBar:gls NoAntiAlias:gls AntiAlias:gls
  AutoAntiAlias:gls TryPalette:gls ForcePalette:gls NoPalette:gls Quantize:gls OrderedDither:gls
  ErrorDiffusion:gls BoxFilter:gls LinearFilter:gls QuadraticFilter:gls BSplineFilter:gls HermiteFilter:gls
  CatromFilter:gls MitchellFilter:gls SincFilter:gls LanczosFilter:gls GaussianFilter:gls HanningFilter:gls
  HammingFilter:gls BlackmanFilter:gls BesselFilter:gls PNG:gls GIF:gls JPG:gls WMP:gls BMP:gls Overlay:gls
  Stack:gls depth:gls Side:gls Percentage:gls defaultPalette:gls whiteOnBlackPalette:gls transparentPalette:gls
  NoSymbol:gls SquareSymbol:gls DiamondSymbol:gls TriangleSymbol:gls RightTriangleSymbol:gls
  LeftTriangleSymbol:gls InvertedTriangleSymbol:gls CircleSymbol:gls CrossSymbol:gls Cross2Symbol:gls
  DashLine:gls DotLine:gls DotDashLine:gls AltDashLine:gls goldGradient:gls silverGradient:gls
  redMetalGradient:gls blueMetalGradient:gls greenMetalGradient:gls SideLayout:gls CircleLayout:gls
  NormalLegend:gls ReverseLegend:gls NoLegend:gls PixelScale:gls XAxisScale:gls YAxisScale:gls
  AngularAxisScale:gls RadialAxisScale:gls getVersion getDescription getCopyright getBootLog testFont chartTime
  chartTime2 PieChart XYChart PolarChart MultiChart DrawArea ArrayMath RanTable DBTable libgTTFTest
  RecordSetToArray TopLeft2:gls TopRight2:gls BottomLeft2:gls BottomRight2:gls HLOCDefault:gls HLOCOpenClose:gls
  HLOCUpDown:gls DiamondPointer:gls TriangularPointer:gls ArrowPointer:gls ArrowPointer2:gls LinePointer:gls
  PencilPointer:gls ChartBackZ:gls ChartFrontZ:gls PlotAreaZ:gls GridLinesZ:gls XAxisSymmetric:gls
  XAxisSymmetricIfNeeded:gls YAxisSymmetric:gls YAxisSymmetricIfNeeded:gls XYAxisSymmetric:gls
  XYAxisSymmetricIfNeeded:gls XAxisAtOrigin:gls YAxisAtOrigin:gls XYAxisAtOrigin:gls MinorTickOnly:gls
  MicroTickOnly:gls AutoGrid:gls NoShape:gls SquareShape:gls DiamondShape:gls TriangleShape:gls
  RightTriangleShape:gls LeftTriangleShape:gls InvertedTriangleShape:gls CircleShape:gls
  CircleShapeNoShading:gls CrossShape Cross2Shape PolygonShape Polygon2Shape StarShape metalColor goldColor
  silverColor StartOfHourFilter StartOfDayFilter StartOfWeekFilter StartOfMonthFilter StartOfYearFilter
  RegularSpacingFilter AllPassFilter NonePassFilter SelectItemFilter getChartWeekDay getChartYMD CTime CTime2
  NTime NTime2 FinanceChart LinearMeter AngularMeter NormalGlare:gls ReducedGlare:gls NoGlare:gls
  AggregateSum:gls AggregateAvg:gls AggregateStdDev:gls AggregateMin:gls AggregateMed:gls AggregateMax:gls
  AggregatePercentile:gls AggregateFirst:gls AggregateLast:gls AggregateCount:gls MouseUsageDefault:gls
  MouseUsageScroll:gls MouseUsageZoomIn:gls MouseUsageZoomOut:gls DirectionHorizontal:gls DirectionVertical:gls
  DirectionHorizontalVertical:gls CColor CColor2 NColor NColor2 glassEffect softLighting FinanceSimulator
  WebChartViewer ImageMapHandler LinearTick:gls tickInc:gls SVG:gls SVGZ:gls GlassSphereShape:gls
  GlassSphere2Shape:gls SolidSphereShape:gls EndPoints:gls DefaultShading:gls FlatShading:gls
  LocalGradientShading:gls GlobalGradientShading:gls ConcaveShading:gls RoundedEdgeNoGlareShading:gls
  RoundedEdgeShading:gls RadialShading:gls RingShading:gls MonotonicNone:gls MonotonicX:gls MonotonicY:gls
  MonotonicXY:gls MonotonicAuto:gls ConstrainedLinearRegression:gls LinearRegression:gls
  ExponentialRegression:gls LogarithmicRegression:gls SmoothShading:gls TriangularShading:gls
  RectangularShading:gls TriangularFrame:gls RectangularFrame:gls brushedMetalColor brushedSilverColor
  brushedGoldColor PolynomialRegression barLighting cylinderEffect SurfaceChart PyramidChart ClearType:gls
  CompatAntiAlias:gls DataBound:gls ClearTypeMono ClearTypeColor phongLighting bSearch arraySlice
  ThreeDScatterChart RanSeries TriangularPointer2:gls LinePointer2:gls PDF:gls ArrowShape StartOfSecondFilter
  StartOfMinuteFilter flatBorder WebViewPortControl NewShape:gls TreeMapSquarify:gls TreeMapStrip:gls
  TreeMapBinaryBySize:gls TreeMapBinaryByCount:gls TreeMapSliceAndDice:gls xySize MultiPagePDF TreeMapChart
AngularAxis 4CE8A5CF-1651-4272-9488-48744D293590 ED9ADC0E-0AA2-4B1A-BCDE-36239F0990E2
  older 22CE4280-04C1-40C9-863D-14FABF0CCCD9
  ptr:gls Init setLabelStyle setLabelGap setLabels setLabels2 addLabel setLinearScale setLinearScale2 getCoor
  getTicks getLabel addZone addZone2 getAxisImageMap getHTMLImageMap
AngularMeter 52E28F15-6267-4BF6-87F5-449B19FB5947 BF1E259B-3FFE-4EBF-808C-0629152D1798
  older E607FD89-24D9-4267-B145-DE6CE24462E9 C5F341C3-B879-4597-A5C5-2EA924ACDEF9
  older 72762F4C-54A8-47B2-B23B-EA49BA927A3A 53D7756B-F4D3-430A-B433-EA495B931BBC
  older 78AC3BA4-C237-4552-B714-E7FE8E16EE65
  ptr:gls Init addRing addRingSector setCap setMeter addZone addZone2 addPointer setScale setScale2 setScale3
  addLabel getLabel getTicks setLabelStyle setLabelPos setLabelFormat setTickLength setLineWidth setMeterColors
  getCoor setSize setBorder setBackground setWallpaper setBgImage setTransparentColor setAntiAlias setSearchPath
  addTitle2 addTitle addLegend getLegend getDrawArea addDrawObj addText addLine setColor setColors setColors2
  getColor halfColor autoColor dashLineColor gradientColor gradientColor2 patternColor patternColor2
  setDefaultFonts setFontTable setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2
  makeChart3 makePicture makeSession makeTmpFile getHTMLImageMap addExtraField addExtraField2 addLegend2
  formatValue layoutLegend setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2
  radialGradientColor radialGradientColor2 enableVectorOutput getWidth getHeight setDropShadow addTable
  adjustBrightness getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer getJsChartModel setThickFrame
  setOutputOptions addColorScale addScaleBackground addGlare setCap2 addPointer2 relativeRadialGradient
  relativeLinearGradient setResource
AreaLayer 814CB7C1-8064-492A-90C3-4BDDADE93D36 640E78F6-4876-4B50-B1BF-9736997FE0F4
  older 8645287C-E827-440B-A315-F600F0FCF54C 4E6864CE-4487-41B2-BEB0-7188B11978EE
  ptr:gls Init setMinLabelSize setSize set3D set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod
  addDataSet addDataGroup addExtraField getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY
  getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap
  setDataLabelFormat setDataLabelStyle setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel
  addCustomAggregateLabel setHTMLImageMap setGapColor addCustomGroupLabel addExtraField2 setLegendOrder
  setUseYAxis alignLayer moveFront moveBack getLegendIcon setBaseLine getDataSetByZ getDataSetCount getXPosition
  getNearestXValue getXIndexOf
ArrayMath AB2BB702-650A-474E-AAAC-4C81C028F0D1 A4053FFD-3411-47C4-8E86-A0C09A8C8837
  older 57675899-3A47-4B38-B86A-23F4F1743CFE 13010DD1-4BE8-4C66-B759-42A038FBF264
  older 83C826E1-F332-4A9B-89F4-0B86220776BB
  ptr:gls Init add add2 subtract subtract2 mul mul2 div div2 delta absolute acc selectGTZ selectGEZ selectLTZ
  selectLEZ selectEQZ selectNEZ selectStartOfHour selectStartOfDay selectStartOfWeek selectStartOfMonth
  selectStartOfYear trim insert insert2 replace movAvg expAvg movMed movPercentile movMax movMin movStdDev
  movCorr lowess lowess2 result max min avg sum med percentile maxIndex minIndex financeDiv shift rate
  selectRegularSpacing stdDev aggregate selectStartOfSecond selectStartOfMinute
Axis A0228546-625B-473F-AC67-D107C80F8A3A 79CC6A2D-3EFC-449B-BD02-B83FCCFB0FDA
  older 19EB8A13-C96C-4371-8201-C41499CB3AB9 4774D916-DFA7-4D59-B07D-F1EB3907FC53
  older 00E8A08B-A806-44FF-A06C-7DA428A6BCD3 2D418E95-EE48-4425-A06C-35DACCA1DBA3
  older A0B03D68-BEF7-48D0-868D-1E3444D01A10 D27BCABD-1A7B-4BE8-AB91-77F3D5848FF6
  ptr:gls Init setLabelStyle setLabelFormat setLabelGap setTitle setTitlePos setColors setTickLength
  setTickLength2 setTickWidth setTickColor setWidth setLength setPos setTopMargin setMargin setIndent
  setAutoScale setRounding setTickDensity setReverse setLabels setLabels2 setLinearScale setLinearScale2
  setLinearScale3 setLogScale setLogScale2 setLogScale3 setDateScale setDateScale2 setDateScale3 addLabel
  addMark addZone getCoor getLength getMinValue getMaxValue getTicks getLabel syncAxis copyAxis setTickOffset
  setLabelOffset setMinTickInc setMultiFormat setMultiFormat2 setLabelStep getAxisImageMap getHTMLImageMap
  setFormatCondition setOffset makeLabelTable getLabelTable getThickness InitParent getX getY getAlignment
  getFormattedLabel setLabelAlignment syncScale
BarLayer 04C32DDE-0D97-405E-911A-502435822931 6B475EC6-D4F7-4FB6-96D0-9110BF4C4A3A
  older 9BC2F678-CC7F-4B26-A68A-68924DD3E6A4 147657CB-AF11-4CC2-96E3-83BAB8D5B7B0
  older 468D8159-D8CF-49A6-B716-BA9DF3314F9A C43AAFF8-0563-4665-B0FE-E0C89B184E9F
  ptr:gls Init setBarGap setBarWidth setMinLabelSize setSize set3D set3D2 setLineWidth setBorderColor setLegend
  setDataCombineMethod addDataSet addDataGroup addExtraField getDataSet setUseYAxis2 setXData setXData2 getMinX
  getMaxX getMaxY getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2
  getHTMLImageMap setDataLabelFormat setDataLabelStyle setAggregateLabelFormat setAggregateLabelStyle
  addCustomDataLabel addCustomAggregateLabel setHTMLImageMap setBarShape setBarShape2 setIconSize
  setOverlapRatio addCustomGroupLabel addExtraField2 setLegendOrder setUseYAxis alignLayer setMinImageMapSize
  moveFront moveBack getLegendIcon setBaseLine getDataSetByZ getDataSetCount getXPosition getNearestXValue
  getXIndexOf setRoundedCorners
BaseChart 0C11BF13-6C3F-41FE-980E-59ED1899D0D0 2924102C-1F9B-475C-9051-2955D1346ED5
  older 5A7A4F34-F775-413F-9356-B7C3CCD5EB91 3BFB7D22-8E90-484E-900C-221EE0847811
  older 9315EBC2-98F3-4838-A945-EB45F5EA3EE4 A6878246-D1DF-4A43-AFB6-0F640BA8A2E0
  older DF3F8419-215C-4B4E-B5E7-6D01CB03FEBA A538DD62-73D1-425B-9E97-32D18FC1BEA0
  ptr:gls Init setSize setBorder setBackground setWallpaper setBgImage setTransparentColor setAntiAlias
  setSearchPath addTitle2 addTitle addLegend getLegend getDrawArea addDrawObj addText addLine setColor setColors
  setColors2 getColor halfColor autoColor dashLineColor gradientColor gradientColor2 patternColor patternColor2
  setDefaultFonts setFontTable setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2
  makeChart3 makePicture makeSession makeTmpFile getHTMLImageMap addExtraField addExtraField2 addLegend2
  formatValue layoutLegend setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2
  radialGradientColor radialGradientColor2 enableVectorOutput getWidth getHeight setDropShadow addTable
  adjustBrightness getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer getJsChartModel setThickFrame
  setOutputOptions setResource
Box C8CEDB1A-8C78-4501-8A5F-206F1B6783F2 87CC50B7-6696-4309-BAD5-64AB44560694
  older CDB28161-DD1A-41FA-8CA4-C1E8D9B45CF3 EDB8DE63-AD71-48DB-BB09-F4A7175E5A7B
  older EBA9974F-ACAC-44CD-B027-2BF4F3B8D298
  ptr:gls Init setPos setSize setBackground getWidth getHeight getImageCoor setZOrder setRoundedCorners getLeftX
  getTopY
BoxWhiskerLayer 69155FEE-4897-4D30-A39A-8BF17263A8A6 B9E3ED5F-B544-42FA-B453-CD56997A6BA7
  older 765CF890-0552-4DC2-AE02-04D7762B1DC0 28FA7B49-7C74-4DD6-9144-62D203803156
  older F6CF5D93-985E-4E7A-861B-12EB86458C6B CDF9F7CB-F940-4B7C-9CB6-7481DD11A0DA
  older AA71AAA7-A35D-4B59-9D26-194E8D88347D CA3FD193-DA9A-4993-9408-12D99A35DF74
  ptr:gls Init setDataGap setSize set3D set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod
  addDataSet addDataGroup addExtraField getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY
  getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap
  setDataLabelFormat setDataLabelStyle setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel
  addCustomAggregateLabel setHTMLImageMap setBoxColors setBoxColor setWhiskerBrightness setDataWidth
  addCustomGroupLabel addExtraField2 setLegendOrder setUseYAxis alignLayer setMinImageMapSize moveFront moveBack
  getLegendIcon setBaseLine getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf
  setRoundedCorners
CandleStickLayer 8D947A72-BAB1-4DE7-B39C-E0F78A20778C D0C8B69C-49D6-4F54-BB3D-680E596B1450
  older 6CB65B4D-3709-4B40-A7DC-0B513A10E27B 8D5E0A16-5790-4516-B1FB-166EFA002079
  older BC44FADD-8527-495B-81B5-EBCEED99DA38 E2441BB2-BCED-4FD5-A06B-06932A7C3BE2
  older EDDBF8D6-A887-4870-828C-0F3A38471909 1BEE6C0D-9CE0-4565-BCCB-04C15652DDA5
  ptr:gls Init setDataGap setSize set3D set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod
  addDataSet addDataGroup addExtraField getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY
  getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap
  setDataLabelFormat setDataLabelStyle setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel
  addCustomAggregateLabel setHTMLImageMap setDataWidth addCustomGroupLabel addExtraField2 setLegendOrder
  setUseYAxis alignLayer setMinImageMapSize moveFront moveBack getLegendIcon setBaseLine getDataSetByZ
  getDataSetCount getXPosition getNearestXValue getXIndexOf setRoundedCorners setColors setExtraColors
ColorAxis 46B2D735-8235-4BF8-B94C-257C19A40EFB 42690CB8-DF87-4B1C-A537-EA55EFA81E5E
  older 1C6C912F-FAB7-4B2F-8D6B-00E91E7B08BA 720A21CB-376C-474A-B330-73B5B3424519
  ptr:gls Init setColorGradient setAxisPos setLevels setCompactAxis setAxisBorder setBoundingBox setBoxMargin
  setBoxMargin2 setRoundedCorners getBoxWidth getBoxHeight getColor setLabelStyle setLabelFormat setLabelGap
  setTitle setTitlePos setColors setTickLength setTickLength2 setTickWidth setTickColor setWidth setLength
  setPos setTopMargin setMargin setIndent setAutoScale setRounding setTickDensity setReverse setLabels
  setLabels2 setLinearScale setLinearScale2 setLinearScale3 setLogScale setLogScale2 setLogScale3 setDateScale
  setDateScale2 setDateScale3 addLabel addMark addZone getCoor getLength getMinValue getMaxValue getTicks
  getLabel syncAxis copyAxis setTickOffset setLabelOffset setMinTickInc setMultiFormat setMultiFormat2
  setLabelStep getAxisImageMap getHTMLImageMap setFormatCondition setOffset makeLabelTable getLabelTable
  getThickness InitParent getX getY getAlignment getFormattedLabel setLabelAlignment setColorScale getColorScale
  syncScale
ContourLayer A5730412-D1F1-42C4-A3AA-D2F8B0E9EBDD FE319EF4-099A-4F2D-8BF3-75B78F2C0FBF
  older E3C5DA06-EE5A-4615-AA0C-FA2A54C371AF F3FC2657-3E05-4D5A-A3E6-4527EBAC4F37
  ptr:gls Init setZData setSmoothInterpolation setContourColor setContourWidth setColorAxis ColorAxis setSize
  set3D set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod addDataSet addDataGroup addExtraField
  getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY getMinY getDepthX getDepthY getXCoor
  getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap setDataLabelFormat setDataLabelStyle
  setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel addCustomAggregateLabel setHTMLImageMap
  addCustomGroupLabel addExtraField2 setLegendOrder setUseYAxis alignLayer moveFront moveBack getLegendIcon
  setBaseLine getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf setZBounds setExactContour
  setContourLabelFormat setContourLabelStyle addCustomContour setContourLabelSpacing getZAtValue getZAtPixel
  getCrossSection
DBTable 9A2C2298-2296-4D92-A666-D588B702D72D 91F1EDD9-5558-4575-BD4F-FF39F2F6A1BE
  Init getColNames getCol getRow
DataSet FA3D8E8D-9CE6-4585-BFCF-424FD194531F 1B326841-B946-4643-970E-5B38220B58D8
  older A40D7466-F93A-4B6C-BF27-3EC506A4EE8A B6653653-BB8D-489F-A182-60FD2AACBB57
  older 49A33EDF-7509-4BE1-A374-ACC228B55037 7969BA56-CB98-4D2B-8F70-314601626653
  ptr:gls Init setData setDataName setDataColor setLineWidth setDataSymbol setDataSymbol2 setDataSymbol3
  setDataLabelFormat setDataLabelStyle setUseYAxis2 setDataSymbol4 setUseYAxis getValue getPosition getDataName
  getDataColor getUseYAxis getLegendIcon setSymbolOffset
DiscreteHeatMapLayer 54858467-9062-4B94-9980-D87F364ACB00 33D90CBC-4A06-4557-83D9-1E4EAEF7B4FF
  ptr:gls Init setDirectColoring setCellGap setColorAxis ColorAxis setSize set3D set3D2 setLineWidth
  setBorderColor setLegend setDataCombineMethod addDataSet addDataGroup addExtraField getDataSet setUseYAxis2
  setXData setXData2 getMinX getMaxX getMaxY getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor
  getImageCoor getImageCoor2 getHTMLImageMap setDataLabelFormat setDataLabelStyle setAggregateLabelFormat
  setAggregateLabelStyle addCustomDataLabel addCustomAggregateLabel setHTMLImageMap addCustomGroupLabel
  addExtraField2 setLegendOrder setUseYAxis alignLayer moveFront moveBack getLegendIcon setBaseLine
  getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf
DrawArea 139E6C20-B2D0-4CB9-9E5A-646B1C9D6D0D 9790D2C2-EDD1-49EC-8007-628DDAE247C3
  older 0C63028B-8A1D-494E-ABE5-7A54A41F5B87 2C4A5A7C-2E8C-483D-AE84-8F4665E0253E
  older 2854D720-72B7-47D7-AF90-4C3B53CCA4B4 15305187-3374-421F-90ED-7FFDF68A7304
  older 976C1CC4-7A84-4400-84DA-8FB75DEC3727 17259DE8-C458-42FB-ACBE-85B7114528E9
  ptr:gls Init setSize resize getWidth getHeight setClipRect setBgColor move rotate hFlip vFlip clone pixel
  getPixel hline vline Line lineSegment arc rect polygon surface Sector cylinder CircleShape fill fill2 text
  text2 text3 text4 merge tile setSearchPath loadGIF loadPNG loadJPG loadWMP load rAffineTransform
  affineTransform sphereTransform hCylinderTransform vCylinderTransform vTriangleTransform hTriangleTransform
  shearTransform waveTransform out outGIF outPNG outJPG outWMP outBMP outGIF2 outPNG2 outJPG2 outWMP2 outBMP2
  setPaletteMode setDitherMethod setTransparentColor setAntiAliasText setAntiAlias setInterlace setColorTable
  getARGBColor dashLineColor gradientColor gradientColor2 patternColor patternColor2 halfColor setDefaultFonts
  setFontTable reduceColors linearGradientColor linearGradientColor2 radialGradientColor radialGradientColor2
  enableVectorOutput outSVG outSVG2 adjustBrightness initDynamicLayer removeDynamicLayer outPDF outPDF2
  setOutputOptions setResource angleGradientColor polyShape
FinanceChart 5B32C40D-B5C7-46A1-B871-8B0638ECC6F5 B07CAEDC-4616-4667-9FB1-4C862BE63112
  older 41C6C38F-E31D-444A-9A09-998A411FBA03 E7577E0A-4107-4C5F-87BF-DD7C7A9E4B95
  older A14416F5-E0A8-4062-A7C0-D3B2215E1EEF 8842B490-5376-4FB8-BD70-3D98BCE5C6B3
  older 7C9533F1-9FD4-445D-A397-6105AAEDDACB
  Init enableAntiAlias setMargins addPlotAreaTitle setPlotAreaStyle setLegendStyle setXAxisStyle setYAxisStyle
  setAxisOnRight setLogScale setDateLabelFormat setDateLabelSpacing setToolTipDateFormat getToolTipDateFormat
  setNumberLabelFormat setData addMainChart addCandleStick addHLOC addCloseLine addWeightedClose addTypicalPrice
  addMedianPrice addSimpleMovingAvg addExpMovingAvg addTriMovingAvg addWeightedMovingAvg addBand
  addBollingerBand addDonchianChannel addEnvelop addVolBars addIndicator addLineIndicator addLineIndicator2
  addBarIndicator addBarIndicator2 addThreshold addAccDist addAroon addAroonOsc addADX addATR addBollingerWidth
  addCCI addChaikinMoneyFlow addChaikinOscillator addChaikinVolatility addCLV addDPO addDonchianWidth
  addEaseOfMovement addFastStochastic addMACD addMassIndex addMFI addMomentum addNVI addOBV addPerformance
  addPPO addPVI addPVO addPVT addROC addRSI addSlowStochastic addStdDev addStochRSI addTRIX
  addUltimateOscillator addVolIndicator addWilliamR addChart setSize setBorder setBackground setWallpaper
  setBgImage setTransparentColor setAntiAlias setSearchPath addTitle2 addTitle addLegend getLegend getDrawArea
  addText addLine setColor setColors setColors2 getColor halfColor autoColor dashLineColor gradientColor
  gradientColor2 patternColor patternColor2 setDefaultFonts setFontTable setNumberFormat setMonthNames
  setWeekDayNames setAMPM layout makeChart makeChart2 makeChart3 makePicture makeSession makeTmpFile
  getHTMLImageMap addExtraField addExtraField2 addLegend2 formatValue layoutLegend setMainChart setRoundedFrame
  getChartMetrics linearGradientColor linearGradientColor2 radialGradientColor radialGradientColor2
  setPlotAreaBorder addParabolicSAR addComparison setPercentageAxis enableVectorOutput getWidth getHeight
  setDropShadow addTable adjustBrightness getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer
  getJsChartModel setThickFrame setOutputOptions ptr:gls setResource
FinanceSimulator 8CAB8CA8-CF99-4615-9A18-FD78F21BD5F8 4841F8F3-4B08-4342-A9FF-435150C5CF84
  ptr:gls Init getTimeStamps getHighData getLowData getOpenData getCloseData getVolData
HLOCLayer D1266422-8794-4CCC-8603-7160CDD93BEB 0DC27F83-1CC9-4EC6-A7B5-702F55C3228F
  older B18FF826-AD6B-45B5-9FC2-267F590B39DF E9B549FF-1D98-4BF0-884D-D066CF1FD68C
  older 762FF3D6-467A-4F5B-A9BC-C2B671E02B5D 39B37C46-C983-47F1-B34C-67A0E547A1D3
  older 3B1AEFD6-DA6A-4C5C-B6DB-E72EE82E7AC0 BE914255-4C77-4A88-99F8-3E18EEC27768
  ptr:gls Init setDataGap setSize set3D set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod
  addDataSet addDataGroup addExtraField getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY
  getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap
  setDataLabelFormat setDataLabelStyle setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel
  addCustomAggregateLabel setHTMLImageMap setColorMethod setDataWidth addCustomGroupLabel addExtraField2
  setLegendOrder setUseYAxis alignLayer setMinImageMapSize moveFront moveBack getLegendIcon setBaseLine
  getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf setRoundedCorners
ImageMapHandler 2A666D9B-1895-4B6A-AB13-E2D6D02B48A0 230D2753-BB82-4D8B-8C7F-2299C4553318
  older 31AD11B6-F326-4D5F-9ACA-39885AB23F6C
  ptr:gls Init getHotSpot getKey getValue
InterLineLayer A150A227-D32B-4105-BA41-B0EB8138D355 F0BF709A-322A-433B-B080-8AB0376ECAD3
  older 3EEFD68E-0D79-4E59-A83E-5C1AA5EB6DBF B66246F3-0602-440A-B908-7D6B9133482C
  ptr:gls Init setSize set3D set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod addDataSet
  addDataGroup addExtraField getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY getMinY
  getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap
  setDataLabelFormat setDataLabelStyle setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel
  addCustomAggregateLabel setHTMLImageMap setGapColor addCustomGroupLabel addExtraField2 setLegendOrder
  setUseYAxis alignLayer moveFront moveBack getLegendIcon setBaseLine getDataSetByZ getDataSetCount getXPosition
  getNearestXValue getXIndexOf
Layer FD288D39-6EAC-4952-A895-4D1A87048F90 94C8BCCD-A064-4326-98FA-A89F71B93214
  older 731AAD9B-6D1A-484E-BF9D-8F84ABEDC10D 63CCBA6A-1ACB-499C-B81B-9745D6A8E09E
  older 95E403C5-4F02-4B4D-B9D6-76481E0D836D F1B5FF34-DFD7-4E93-A541-A1D6A842D659
  older A7C203CB-4BF1-4326-B698-BB2181122AEB 50214F97-2B3E-4705-B628-5468D4A97C5C
  ptr:gls Init setSize set3D set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod addDataSet
  addDataGroup addExtraField getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY getMinY
  getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap
  setDataLabelFormat setDataLabelStyle setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel
  addCustomAggregateLabel setHTMLImageMap addCustomGroupLabel addExtraField2 setLegendOrder setUseYAxis
  alignLayer moveFront moveBack getLegendIcon setBaseLine getDataSetByZ getDataSetCount getXPosition
  getNearestXValue getXIndexOf
LegendBox ECD9E67B-B92D-4372-A918-57F5EC46BC24 A41AF7B7-F1AE-480E-89D9-AD97D71F70C4
  older 4339FDCC-008F-4486-B73F-FE6EF93AB7BC 86A72A4A-044A-4993-979F-0A9B851FC4B5
  older 7077CFED-C944-4B5C-AE1B-01A4FBB66FB2 E2AD0754-1BA5-4875-BBE7-832C4911658B
  older 3F0DEFB7-A27D-492C-BB57-C6997ECEB1D8 C246C026-2E9B-4FD3-A565-532A94541080
  ptr:gls Init addKey setKeySize setKeySpacing getImageCoor2 getHTMLImageMap setText setAlignment setFontStyle
  setFontSize setFontAngle setFontColor setMargin2 setMargin setPos setSize setBackground getWidth getHeight
  getImageCoor addKey2 setKeyBorder setCols setReverse setWidth setHeight setMaxWidth setZOrder setTruncate
  setRoundedCorners setLineStyleKey getLeftX getTopY addText addText2
Line 6E6622BE-4FF5-41D0-A06C-8AAB359FDBE4 AF027A7A-B30A-4E5D-93B2-4A37A8992059
  older 1D5E2D01-7EAB-4B81-AA36-D46260440998 62CBBBE1-6DB0-409A-9B72-7123FD3A173D
  ptr:gls Init setPos setColor setWidth setZOrder
LineLayer 0719EB1A-770E-496A-B527-BF7DEEBEDE2D 1EAB09C2-8C2E-46CA-8B37-E230A73B5DA5
  older C46BD2DF-C821-4938-9AB7-D4638255767B AC9013C9-E2AA-48A6-A804-5388FE25ED64
  older A8A7AE7F-7E57-4D02-A7D6-E8A27271E882 D2F43847-D760-48F5-B1CA-CE3C8BFC8B5A
  ptr:gls Init setSymbolScale setGapColor setImageMapWidth getLine setSize set3D set3D2 setLineWidth
  setBorderColor setLegend setDataCombineMethod addDataSet addDataGroup addExtraField getDataSet setUseYAxis2
  setXData setXData2 getMinX getMaxX getMaxY getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor
  getImageCoor getImageCoor2 getHTMLImageMap setDataLabelFormat setDataLabelStyle setAggregateLabelFormat
  setAggregateLabelStyle addCustomDataLabel addCustomAggregateLabel setHTMLImageMap addCustomGroupLabel
  addExtraField2 setLegendOrder setUseYAxis alignLayer moveFront moveBack getLegendIcon setBaseLine
  getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf setFastLineMode
LinearMeter DC6F63FB-8773-4251-9E59-2DCA455087B0 FCA7A799-795D-4BDE-9400-3113A0860D92
  older 8D1D4FDC-78EE-4F54-B4A4-705A391BC964 49C66B5B-6FBA-4B4A-879A-2C56D03CC3E5
  older 7894B3EB-FA63-4931-AA76-F93BDAFA618F 3796412D-CE98-4FC0-B645-101E892D96B0
  older 4452D339-6BC3-4468-B6DE-60755CEDEF39
  ptr:gls Init setMeter setRail addZone addPointer setScale setScale2 setScale3 addLabel getLabel getTicks
  setLabelStyle setLabelPos setLabelFormat setTickLength setLineWidth setMeterColors getCoor setSize setBorder
  setBackground setWallpaper setBgImage setTransparentColor setAntiAlias setSearchPath addTitle2 addTitle
  addLegend getLegend getDrawArea addDrawObj addText addLine setColor setColors setColors2 getColor halfColor
  autoColor dashLineColor gradientColor gradientColor2 patternColor patternColor2 setDefaultFonts setFontTable
  setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2 makeChart3 makePicture
  makeSession makeTmpFile getHTMLImageMap addExtraField addExtraField2 addLegend2 formatValue layoutLegend
  setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2 radialGradientColor
  radialGradientColor2 enableVectorOutput getWidth getHeight setDropShadow addTable adjustBrightness
  getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer getJsChartModel setThickFrame setOutputOptions
  addColorScale addBar setResource
Mark CD6D30F4-1C3F-4F2A-AE64-CC3DAAD2BB52 31AD50DE-557B-4614-9021-EDD52C0CD35C
  older ED616E5A-88F4-4360-8830-513F30F3EE7A FEEAE5B9-8F1E-44C7-AF4E-E4CD08DED01E
  older 9C7125E0-9888-4347-BA98-CFAD23D9CD3A
  ptr:gls Init setValue setMarkColor setLineWidth setDrawOnTop getLine setText setAlignment setFontStyle
  setFontSize setFontAngle setFontColor setMargin2 setMargin setPos setSize setBackground getWidth getHeight
  getImageCoor setWidth setHeight setMaxWidth setZOrder setTruncate setRoundedCorners getLeftX getTopY
MeterPointer 2A4CE0EE-368E-40E5-96DC-E35CC136D540 D18530D5-13BE-4671-8020-B1D8237AD88A
  older 7CC54207-89CA-4166-8979-CE6AD8EA1597
  ptr:gls Init setColor setPos setShape setShape2 setZOrder setShapeAndOffset setShapeAndOffset2
MultiChart 143F4F6D-50CD-4BD3-ACD4-7AE1E28C5AE7 5AB58FD2-E9D5-476D-9318-C5965D65C6D4
  older BA98472B-A63F-4D13-A08C-9A4DD5C2AB46 125B1147-A2AF-43A5-9F2B-718F8BB5E2CA
  older 0A0CD282-E838-4914-879D-1BD12862D104 242701AB-0861-4778-B022-C3933C10FCFD
  older 3191E933-81CF-4D38-A858-A2ADA6A13879 83504F97-194B-4993-9FB9-640655B493FC
  ptr:gls Init addChart setSize setBorder setBackground setWallpaper setBgImage setTransparentColor setAntiAlias
  setSearchPath addTitle2 addTitle addLegend getLegend getDrawArea addDrawObj addText addLine setColor setColors
  setColors2 getColor halfColor autoColor dashLineColor gradientColor gradientColor2 patternColor patternColor2
  setDefaultFonts setFontTable setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2
  makeChart3 makePicture makeSession makeTmpFile getHTMLImageMap addExtraField addExtraField2 addLegend2
  formatValue layoutLegend setMainChart setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2
  radialGradientColor radialGradientColor2 enableVectorOutput getWidth getHeight setDropShadow addTable
  adjustBrightness getChart getChartCount getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer
  getJsChartModel setThickFrame setOutputOptions setResource
MultiPagePDF 84C2A296-5D8A-4568-9883-E18C727F61B6 A9C53061-9828-480D-87B4-D181A9C9E314
  older BAFCFD81-A285-4022-B116-993B8DF5B176
  ptr:gls Init addPage addPage2 outPDF outPDF2
PieChart 74129CB5-A6E5-4BE4-9B03-FDFA7A1D06EC 3745E05E-E870-4128-8C52-0E9844C8FDED
  older 4A43D608-F13F-4030-B622-A59770DA268E D5728F54-0268-4C91-B92F-6086916C8DA9
  older 3331E863-D4F3-420B-9B15-5147164EFFC1 6E58BD35-3F84-401E-B91F-3718FFC34364
  older E11DA983-0C4F-447E-9763-F4C5E14A1412 32084E81-AC50-4139-8B1F-CDAAA89268FA
  ptr:gls Init setPieSize set3D set3D2 setStartAngle setExplode setExplodeGroup setLabelFormat setLabelStyle
  setLabelPos setLabelLayout setJoinLine setLineColor setData Sector addExtraField setSize setBorder
  setBackground setWallpaper setBgImage setTransparentColor setAntiAlias setSearchPath addTitle2 addTitle
  addLegend getLegend getDrawArea addDrawObj addText addLine setColor setColors setColors2 getColor halfColor
  autoColor dashLineColor gradientColor gradientColor2 patternColor patternColor2 setDefaultFonts setFontTable
  setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2 makeChart3 makePicture
  makeSession makeTmpFile getHTMLImageMap setDonutSize addExtraField2 addLegend2 formatValue layoutLegend
  setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2 radialGradientColor
  radialGradientColor2 setSectorStyle getSector enableVectorOutput getWidth getHeight setDropShadow addTable
  adjustBrightness getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer getJsChartModel setThickFrame
  setOutputOptions setResource
PlotArea E56FBAC7-508E-4975-A6BE-B0D9318702BA 2501E8B6-C9D8-4E17-ADCE-4E64906F6C83
  older 0F52DDB7-1CEB-4D28-8465-523F4B79284F 4A46F763-FF09-4606-8833-7212251B7E94
  older C0517558-8089-4327-85EB-234746A970A3 4EB5A968-997B-4044-8062-5BB3C7EAC697
  ptr:gls Init setBackground setBackground2 setGridColor setGridWidth set4QBgColor setAltBgColor setGridAxis
  moveGridBefore getLeftX getTopY getWidth getHeight getRightX getBottomY
PolarAreaLayer DCE20047-93B4-4CB5-9684-8531AC814376 872BDCA3-5FF4-494E-913F-D10EA8D1D590
  older 45006A5D-89CD-4029-986A-D8096523581B 2EAC1804-97E2-4300-A157-156247643B91
  ptr:gls Init setData setAngles setBorderColor setLineWidth setDataSymbol setDataSymbol2 setDataSymbol3
  setSymbolScale setImageMapWidth getImageCoor getHTMLImageMap setDataLabelFormat setDataLabelStyle
  addCustomDataLabel setDataSymbol4 setHTMLImageMap setSymbolOffset
PolarChart 52658F1D-5690-455A-A861-EA84B9F72852 0F7F3AA7-E552-431A-9EB0-CA92A1E41204
  older D1DFEC14-EEF2-4906-A05D-638880247111 8EB9BBA4-F92C-4492-9B1E-2B70A22DF9F6
  older AA59DF01-031E-4A86-BCFB-4EE2741AA30C 08FCA196-F70B-45C2-AA61-057314402ABF
  older 9B88E61C-E659-4D99-8AB0-DF42B48C4D07 5000CDA9-866E-49E1-B083-86FBFAB43644
  ptr:gls Init setPlotArea setGridColor setGridStyle setStartAngle AngularAxis RadialAxis getXCoor getYCoor
  addExtraField addAreaLayer addLineLayer addSplineLineLayer addSplineAreaLayer setSize setBorder setBackground
  setWallpaper setBgImage setTransparentColor setAntiAlias setSearchPath addTitle2 addTitle addLegend getLegend
  getDrawArea addDrawObj addText addLine setColor setColors setColors2 getColor halfColor autoColor
  dashLineColor gradientColor gradientColor2 patternColor patternColor2 setDefaultFonts setFontTable
  setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2 makeChart3 makePicture
  makeSession makeTmpFile getHTMLImageMap setPlotAreaBg addVectorLayer addExtraField2 addLegend2 formatValue
  layoutLegend setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2 radialGradientColor
  radialGradientColor2 enableVectorOutput getWidth getHeight setDropShadow addTable adjustBrightness
  getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer getJsChartModel setThickFrame setOutputOptions
  setResource
PolarLineLayer AAFCB72E-3D59-4D0C-8C51-F44CDCA7F708 F46BBBB0-2CA8-4844-A622-695C622F0E87
  older 944F4623-C284-4679-BC21-937C0DACBA4C 090EECD8-A2B0-4EE9-A958-5B879F5F588E
  ptr:gls Init setCloseLoop setGapColor setData setAngles setBorderColor setLineWidth setDataSymbol
  setDataSymbol2 setDataSymbol3 setSymbolScale setImageMapWidth getImageCoor getHTMLImageMap setDataLabelFormat
  setDataLabelStyle addCustomDataLabel setDataSymbol4 setHTMLImageMap setSymbolOffset
PolarSplineAreaLayer 7E3B5177-99EF-4C00-9118-E50154F89B68 0C86D3B6-8311-477F-8E81-0AD0A3B4EE24
  older 939073D2-BE7F-4719-AD51-1D6B8434F876 0A586DB1-90D4-4BE9-92C7-CADF0029590B
  ptr:gls Init setTension setData setAngles setBorderColor setLineWidth setDataSymbol setDataSymbol2
  setDataSymbol3 setSymbolScale setImageMapWidth getImageCoor getHTMLImageMap setDataLabelFormat
  setDataLabelStyle addCustomDataLabel setDataSymbol4 setHTMLImageMap setSymbolOffset
PolarSplineLineLayer 982521F7-5274-4E58-8EA3-4337625887A2 DAA47682-5EA3-447B-9161-2C34F30249DF
  older 2FEABAE7-F292-4C7E-914D-BEA44FA9D3C8 5B6A3F26-6163-48D6-82FE-E8D5E27CBB01
  ptr:gls Init setTension setCloseLoop setGapColor setData setAngles setBorderColor setLineWidth setDataSymbol
  setDataSymbol2 setDataSymbol3 setSymbolScale setImageMapWidth getImageCoor getHTMLImageMap setDataLabelFormat
  setDataLabelStyle addCustomDataLabel setDataSymbol4 setHTMLImageMap setSymbolOffset
PolarVectorLayer F55F1E80-C42C-4B20-BB1E-D2B7BE13F846 29332640-4138-4732-A310-657FF475560C
  older D84EC5D9-2036-4518-A495-6180AB264A95 FF396D6F-91AF-4BD3-9EC2-B1530D020DFE
  ptr:gls Init setVector setArrowHead2 setArrowHead setArrowStem setArrowAlignment setIconSize setData setAngles
  setBorderColor setLineWidth setDataSymbol setDataSymbol2 setDataSymbol3 setSymbolScale setImageMapWidth
  getImageCoor getHTMLImageMap setDataLabelFormat setDataLabelStyle addCustomDataLabel setDataSymbol4
  setHTMLImageMap setVectorMargin setSymbolOffset
PyramidChart 89C9DC94-1B07-45FB-B988-A640A6D1BD22 570B5E31-8258-4D42-86F6-A921841601B6
  older 7D8A400F-6385-4B6F-A305-193F74C8784E 0408070F-97F4-4CF0-8BEA-972D9C52F8CD
  older 461FBC97-C2A3-425C-A5B1-9862F09AD6DC
  ptr:gls Init setPyramidSize setConeSize setFunnelSize setData setCenterLabel setRightLabel setLeftLabel
  setPyramidSides setViewAngle setGradientShading setLighting setJoinLine setJoinLineGap setLayerBorder
  setLayerGap getLayer setSize setBorder setBackground setWallpaper setBgImage setTransparentColor setAntiAlias
  setSearchPath addTitle2 addTitle addLegend getLegend getDrawArea addDrawObj addText addLine setColor setColors
  setColors2 getColor halfColor autoColor dashLineColor gradientColor gradientColor2 patternColor patternColor2
  setDefaultFonts setFontTable setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2
  makeChart3 makePicture makeSession makeTmpFile getHTMLImageMap addExtraField addExtraField2 addLegend2
  formatValue layoutLegend setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2
  radialGradientColor radialGradientColor2 enableVectorOutput getWidth getHeight setDropShadow addTable
  adjustBrightness getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer getJsChartModel setThickFrame
  setOutputOptions setResource
PyramidLayer 337F02D8-5520-4E5C-8C89-6A60F42B7330 C462E7E8-5140-4AA6-8C93-F644FAB9FA48
  ptr:gls Init setCenterLabel setRightLabel setLeftLabel setColor setJoinLine setJoinLineGap setLayerBorder
  setLayerGap
RadialAxis 0B26A18D-981C-4509-91BF-CEC894563C15 ED0C4348-A167-43A5-AFB3-D851D4EBA210
  older 56FED9C1-F554-47B9-9D19-6861B039BA25 FC0EA213-B87B-437C-AC23-6C456F9759E1
  older 15DC6661-BE33-47DB-95C3-44E2218D7F28 E82048B0-8961-44DC-AC9E-209522F2A6D9
  older D6790D5F-F55D-4A5B-BAB3-B6E5ED5E6C26 9E895701-58DE-4C56-85ED-A10ADAE6E2EE
  ptr:gls Init setLabelStyle setLabelFormat setLabelGap setTitle setTitlePos setColors setTickLength
  setTickLength2 setTickWidth setTickColor setWidth setLength setPos setTopMargin setMargin setIndent
  setAutoScale setRounding setTickDensity setReverse setLabels setLabels2 setLinearScale setLinearScale2
  setLinearScale3 setLogScale setLogScale2 setLogScale3 setDateScale setDateScale2 setDateScale3 addLabel
  addMark addZone getCoor getLength getMinValue getMaxValue getTicks getLabel syncAxis copyAxis setTickOffset
  setLabelOffset setMinTickInc setMultiFormat setMultiFormat2 setLabelStep getAxisImageMap getHTMLImageMap
  setFormatCondition setOffset makeLabelTable getLabelTable getThickness InitParent getX getY getAlignment
  getFormattedLabel setLabelAlignment syncScale
RanSeries FF41C62A-108D-4EA1-BF68-13FFE1EBAC63 DFC8529E-3E75-4A89-A6B6-036C5C809D43
  older C387C659-01A8-4A65-8278-1089E010E844
  ptr:gls Init getSeries getSeries2 getDateSeries getGaussianSeries get2DSeries
RanTable ACB30D1D-379E-48D2-A4A9-EB0F9D854D1E 2B344A5F-309C-47B6-B213-378DBE01C730
  older D9B04D21-F547-49CB-8248-7BB874FF782F
  ptr:gls Init setCol setCol2 setDateCol setHLOCCols getCol selectDate
ScatterLayer E3A9BBA1-DA66-4D41-B52D-79D1377219AE 20FB07BB-BEC7-435C-BD86-22F871688A25
  older 681B37DC-A68C-4A23-8D1A-11B1A164E5DC 66FA42D8-7AA5-44CA-BA52-27F481A6B849
  ptr:gls Init setSymbolScale setGapColor setImageMapWidth getLine setSize set3D set3D2 setLineWidth
  setBorderColor setLegend setDataCombineMethod addDataSet addDataGroup addExtraField getDataSet setUseYAxis2
  setXData setXData2 getMinX getMaxX getMaxY getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor
  getImageCoor getImageCoor2 getHTMLImageMap setDataLabelFormat setDataLabelStyle setAggregateLabelFormat
  setAggregateLabelStyle addCustomDataLabel addCustomAggregateLabel setHTMLImageMap addCustomGroupLabel
  addExtraField2 setLegendOrder setUseYAxis alignLayer moveFront moveBack getLegendIcon setBaseLine
  getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf
Sector B9BDC8D6-9AA5-410D-AFF3-9C1C6B64FCC8 83FDE418-7078-4FB1-9155-D51CF6FB33F2
  older BCD31F72-CD19-4796-A776-1B84A100985B
  ptr:gls Init setExplode setLabelFormat setLabelStyle setLabelPos setLabelLayout setJoinLine setColor
  getImageCoor getLabelCoor setStyle
SplineLayer 933469BC-242F-4485-97C7-45A20B2E9EAD E2687E26-5668-4620-83F9-DCDD7DD238C6
  older 8F20A536-2798-4A62-A319-EEB20EB16FF5 B1E5D52D-8585-4FB9-8374-8AB0B28202FE
  ptr:gls Init setTension setSymbolScale setGapColor setImageMapWidth getLine setSize set3D set3D2 setLineWidth
  setBorderColor setLegend setDataCombineMethod addDataSet addDataGroup addExtraField getDataSet setUseYAxis2
  setXData setXData2 getMinX getMaxX getMaxY getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor
  getImageCoor getImageCoor2 getHTMLImageMap setDataLabelFormat setDataLabelStyle setAggregateLabelFormat
  setAggregateLabelStyle addCustomDataLabel addCustomAggregateLabel setHTMLImageMap addCustomGroupLabel
  addExtraField2 setLegendOrder setUseYAxis alignLayer setMonotonicity moveFront moveBack getLegendIcon
  setBaseLine getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf setFastLineMode
StepLineLayer E2662C35-5CB5-43ED-9754-53F66007D37A 3023724F-4263-487A-A505-33E9AF545F53
  older 0EFDAF1B-39D9-45E7-AF4E-6EFB3712AE72 0CFB04E7-3EA7-4634-9FC8-930E043FB57D
  ptr:gls Init setAlignment setSymbolScale setGapColor setImageMapWidth getLine setSize set3D set3D2
  setLineWidth setBorderColor setLegend setDataCombineMethod addDataSet addDataGroup addExtraField getDataSet
  setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY getMinY getDepthX getDepthY getXCoor getYCoor
  xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap setDataLabelFormat setDataLabelStyle
  setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel addCustomAggregateLabel setHTMLImageMap
  addCustomGroupLabel addExtraField2 setLegendOrder setUseYAxis alignLayer moveFront moveBack getLegendIcon
  setBaseLine getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf setFastLineMode
SurfaceChart 906C17C7-BCF5-45D6-AAFF-D34C1C27AD8D C9BF8BC5-8365-47E0-AF7A-FBDED51DEA71
  older A72641ED-D5B4-433B-B5F2-19970D4A8A14 29F33DFF-D12C-40AA-A6F4-DB367DDC34AF
  older A872971B-3445-4AEC-9E38-59C93F75F2DA
  ptr:gls Init setPlotRegion setViewAngle setPerspective setData setInterpolation setLighting setShadingMode
  setSurfaceAxisGrid setSurfaceDataGrid setContourColor setBackSideBrightness setBackSideColor
  setBackSideLighting xAxis yAxis zAxis setZAxisPos setColorAxis ColorAxis setWallVisibility setWallColor
  setWallThickness setWallGrid setSize setBorder setBackground setWallpaper setBgImage setTransparentColor
  setAntiAlias setSearchPath addTitle2 addTitle addLegend getLegend getDrawArea addDrawObj addText addLine
  setColor setColors setColors2 getColor halfColor autoColor dashLineColor gradientColor gradientColor2
  patternColor patternColor2 setDefaultFonts setFontTable setNumberFormat setMonthNames setWeekDayNames setAMPM
  layout makeChart makeChart2 makeChart3 makePicture makeSession makeTmpFile getHTMLImageMap addExtraField
  addExtraField2 addLegend2 formatValue layoutLegend setRoundedFrame getChartMetrics linearGradientColor
  linearGradientColor2 radialGradientColor radialGradientColor2 enableVectorOutput getWidth getHeight
  setDropShadow addTable adjustBrightness getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer
  getJsChartModel setThickFrame setOutputOptions getXCoor getYCoor setData2 setInterpolation2 setWContourColor
  setSurfaceTexture addXYProjection addSurfaceLine addSurfaceLine2 addSurfaceZone getValuesAtPixel
  getPlotRegionWidth getPlotRegionDepth getPlotRegionHeight getElevationAngle getRotationAngle setResource
TTFText B4E0675A-8638-48E9-9184-C3AB2CF7BB65 11F1ADF7-975E-4059-A304-85671189278B
  older 5D6682C9-CC65-43DB-8A22-73DCA6851F68 5396A5CF-5237-4D75-890D-7C33D07B90FF
  ptr:gls Init getWidth getHeight getLineHeight getLineDistance draw InitParent
TextBox DAEEC519-D7BF-48AC-8083-9136562C5F9E 8B587CE0-B2DB-4868-B233-439E41021325
  older 823511C4-0883-45ED-92E3-4076EE7BD4D7 E1A6FECE-FCBE-4F79-8B8A-E4C7EA5BF4F8
  older 1CA32939-0AD1-4313-A53C-988761CAAD13 B74FA885-0F47-431C-8345-BE0C9FE65A44
  older 2E880167-7D65-414F-8411-B89D6F0198D4 79F8C8AD-2AC4-49C1-89CF-A4D5EA0FAE4F
  ptr:gls Init setText setAlignment setFontStyle setFontSize setFontAngle setFontColor setMargin2 setMargin
  setPos setSize setBackground getWidth getHeight getImageCoor setWidth setHeight setMaxWidth setZOrder
  setTruncate setRoundedCorners getLeftX getTopY
ThreeDScatterChart 1822C007-0456-4C9B-990C-4778105677C1 40507CCF-C3F5-4EAB-A499-E2562A531BE7
  older 14024F5B-60F4-4FB2-A8E8-265B925C140F 9C07ABE5-5001-46A2-BD5A-71B8EAA53D10
  ptr:gls Init addScatterGroup setPlotRegion setViewAngle setPerspective xAxis yAxis zAxis setZAxisPos
  setColorAxis ColorAxis setWallVisibility setWallColor setWallThickness setWallGrid setSize setBorder
  setBackground setWallpaper setBgImage setTransparentColor setAntiAlias setSearchPath addTitle2 addTitle
  addLegend getLegend getDrawArea addDrawObj addText addLine setColor setColors setColors2 getColor halfColor
  autoColor dashLineColor gradientColor gradientColor2 patternColor patternColor2 setDefaultFonts setFontTable
  setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2 makeChart3 makePicture
  makeSession makeTmpFile getHTMLImageMap addExtraField addExtraField2 addLegend2 formatValue layoutLegend
  setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2 radialGradientColor
  radialGradientColor2 enableVectorOutput getWidth getHeight setDropShadow addTable adjustBrightness
  getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer getJsChartModel setThickFrame setOutputOptions
  getXCoor getYCoor setResource
ThreeDScatterGroup DC98165A-8BB6-424F-92D5-EE393035C006 5CEDBB58-8B17-45E0-9A08-D3E2BC0AB3F0
  older EBD2F108-ADD9-4C4E-A27A-550A045440A1
  ptr:gls Init setDataSymbol setDataSymbol2 setDataSymbol3 setDataSymbol4 setDropLine setLegendIcon
  setSymbolOffset
TreeMapChart 7033F959-EA3B-422B-998B-0FB452E41D18 1600EFB3-FFDA-459B-92A0-DA56AEAC6651
  ptr:gls Init setPlotArea getRootNode getLevelPrototype setMapLevel setSize setBorder setBackground
  setWallpaper setBgImage setTransparentColor setAntiAlias setSearchPath addTitle2 addTitle addLegend getLegend
  getDrawArea addDrawObj addText addLine setColor setColors setColors2 getColor halfColor autoColor
  dashLineColor gradientColor gradientColor2 patternColor patternColor2 setDefaultFonts setFontTable
  setNumberFormat setMonthNames setWeekDayNames setAMPM layout makeChart makeChart2 makeChart3 makePicture
  makeSession makeTmpFile getHTMLImageMap addExtraField addExtraField2 addLegend2 formatValue layoutLegend
  setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2 radialGradientColor
  radialGradientColor2 enableVectorOutput getWidth getHeight setDropShadow addTable adjustBrightness
  getAbsOffsetX getAbsOffsetY initDynamicLayer removeDynamicLayer getJsChartModel setThickFrame setOutputOptions
  setResource
TreeMapNode B83C09BE-FB04-435E-B312-20929B3B6ED4 3E627447-08BE-4A2F-8A64-C776C9F61E45
  ptr:gls Init setData addExtraField addExtraField2 setColors setLabelFormat setLayoutMethod
  setLayoutAspectRatio setLayoutAspectMultiplier setSorting getNode getNodeCount getValue getLabel getLeftX
  getTopY getWidth getHeight getRightX getBottomY setPos
TrendLayer 9D5FF68C-3A92-4AF8-A368-7180547EF68E F937039D-7AED-4D8B-BAD2-53465DD55D5E
  older 59309337-CC8B-4C69-86F6-ABDA1EBE9E27 9FCC6CC5-0B8C-41BB-9489-5F788128073A
  older A03F7009-6425-49FE-A7D9-486CE8424081 E22977F0-001D-4221-A668-6BB64CD4737D
  older FDBF9846-CDAD-482D-930A-665EBF0E4AB4
  ptr:gls Init addConfidenceBand addPredictionBand getSlope getIntercept getCorrelation getStdError
  setImageMapWidth getLine setSize set3D set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod
  addDataSet addDataGroup addExtraField getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY
  getMinY getDepthX getDepthY getXCoor getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap
  setDataLabelFormat setDataLabelStyle setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel
  addCustomAggregateLabel setHTMLImageMap addCustomGroupLabel addExtraField2 setLegendOrder setUseYAxis
  alignLayer setRegressionType getCoefficient moveFront moveBack getLegendIcon setBaseLine getDataSetByZ
  getDataSetCount getXPosition getNearestXValue getXIndexOf
VectorLayer 5E95B922-77B5-49BC-AD0C-F381900E61AE 0BEF0D7A-7D56-4401-9153-834761AB7EDC
  older 90B64CEE-103E-42E7-A134-12BCF55CBF9F D1F88777-125A-4D45-A9E5-D83A46E00C0D
  older 3F48EF29-5FDF-4ACC-B02B-73ED62136E2E
  ptr:gls Init setVector setArrowHead2 setArrowHead setArrowStem setArrowAlignment setIconSize setSize set3D
  set3D2 setLineWidth setBorderColor setLegend setDataCombineMethod addDataSet addDataGroup addExtraField
  getDataSet setUseYAxis2 setXData setXData2 getMinX getMaxX getMaxY getMinY getDepthX getDepthY getXCoor
  getYCoor xZoneColor yZoneColor getImageCoor getImageCoor2 getHTMLImageMap setDataLabelFormat setDataLabelStyle
  setAggregateLabelFormat setAggregateLabelStyle addCustomDataLabel addCustomAggregateLabel setHTMLImageMap
  addCustomGroupLabel addExtraField2 setLegendOrder setUseYAxis alignLayer setVectorMargin moveFront moveBack
  getLegendIcon setBaseLine getDataSetByZ getDataSetCount getXPosition getNearestXValue getXIndexOf
WebChartViewer 7E808458-58B0-41BB-BA84-5290A82CE16B C435FE4C-89F8-4C5F-A0EB-A7C8B4128378
  older 1484EAE8-BBC4-4795-983A-D6182BDCD5F0 7AF50B4A-08B3-4F85-BCCF-AC3AEBF027C9
  older 40ED7975-449E-4E5C-B411-DF1FE3F3038E
  ptr:gls Init Init2 Request:g id:g ImageUrl:lg ImageMap:lg ChartMetrics:lg makeDelayedMap renderHTML
  partialUpdateChart IsPartialUpdateRequest:g IsFullUpdateRequest:g IsStreamRequest:g IsViewPortChangedEvent:g
  SenderClientId:g ViewPortLeft:gl ViewPortTop:gl ViewPortWidth:gl ViewPortHeight:gl SelectionBorderWidth:gl
  SelectionBorderColor:gl MouseUsage:gl ScrollDirection:gl ZoomDirection:gl ZoomInRatio:gl ZoomOutRatio:gl
  ZoomInWidthLimit:gl ZoomOutWidthLimit:gl ZoomInHeightLimit:gl ZoomOutHeightLimit:gl MinimumDrag:gl
  ZoomInCursor:gl ZoomOutCursor:gl ScrollCursor:gl NoZoomCursor:gl getCustomAttr setCustomAttr ChartModel:lg
  setFullRange getValueAtViewPort getViewPortAtValue syncLinearAxisWithViewPort syncLogAxisWithViewPort
  syncDateAxisWithViewPort isAttachmentRequest:g setChart streamChart streamChart2 ViewPortRight:g
  ViewPortBottom:g
WebViewPortControl 3C789CD9-254C-48EC-A06A-2B8EC810133A 83FE4DA8-5CD9-4A62-ADD6-795F39CC2DF9
  ptr:gls Init Init2 id:g ImageUrl:lg ChartMetrics:lg renderHTML
XYChart 1D62A2E7-BE4E-4012-BE5B-CD14E6A90D6D 7A7BE51C-2678-4B52-8D58-1EF28ADEFFC4
  older 377B28B7-0D35-43EC-8123-11AB6568D7AF 731CE457-2B54-4D8E-977F-C3ADE454CF9F
  older C4C6E976-1982-414D-8B79-F213F60E896D 2501F736-ED26-41A2-9CF2-BA802283766B
  older C17400E4-77A1-4756-9189-66258EC36966 69BEE34F-E916-452F-8BA8-DB3070069240
  ptr:gls Init yAxis yAxis2 syncYAxis setYAxisOnRight xAxis xAxis2 setXAxisOnTop swapXY setPlotArea setClipping
  addBarLayer addBarLayer2 addBarLayer3 addLineLayer addLineLayer2 addAreaLayer addAreaLayer2 addHLOCLayer
  addHLOCLayer2 addCandleStickLayer addBoxWhiskerLayer addScatterLayer addTrendLayer addTrendLayer2
  addSplineLayer addStepLineLayer addInterLineLayer setSize setBorder setBackground setWallpaper setBgImage
  setTransparentColor setAntiAlias setSearchPath addTitle2 addTitle addLegend getLegend getDrawArea addDrawObj
  addText addLine setColor setColors setColors2 getColor halfColor autoColor dashLineColor gradientColor
  gradientColor2 patternColor patternColor2 setDefaultFonts setFontTable setNumberFormat setMonthNames
  setWeekDayNames setAMPM layout makeChart makeChart2 makeChart3 makePicture makeSession makeTmpFile
  getHTMLImageMap addAxis setAxisAtOrigin getXCoor getYCoor xZoneColor yZoneColor setTrimData
  addBoxWhiskerLayer2 addBoxLayer addVectorLayer addHLOCLayer3 addExtraField addExtraField2 addLegend2
  formatValue layoutLegend setRoundedFrame getChartMetrics linearGradientColor linearGradientColor2
  radialGradientColor radialGradientColor2 getPlotArea addContourLayer layoutAxes packPlotArea
  enableVectorOutput getWidth getHeight setDropShadow addTable adjustBrightness getAbsOffsetX getAbsOffsetY
  initDynamicLayer removeDynamicLayer getJsChartModel getXValue getNearestXValue getYValue getLayer getLayerByZ
  getLayerCount setThickFrame setOutputOptions addDiscreteHeatMapLayer addDiscreteHeatMapLayer2 xScaleColor
  yScaleColor setResource
ZTMLTable 103F7153-A45C-4D08-B3CE-2518C88F7484 6DDE24D9-357F-4650-A70D-4119A2EE2353
  older 4D7AC517-52AA-49A2-81FB-503047588687 B48D7CF9-E9C7-426E-8BD5-0BB08378763C
  ptr:gls Init setPos insertCol appendCol getColCount insertRow appendRow getRowCount setText setCell getCell
  getColStyle getRowStyle getStyle layout getColWidth getRowHeight getWidth getHeight setZOrder
)";

// One class as the table in interfaces spells it, kept as plain text so that it can be compared
// word for word with what declared() and text() make from the real class. Nothing here is parsed
// into a GUID or a slot number, so a mistake in the table shows up as a failed comparison of
// strings and not as a failed parse.
struct Written {
  // Both are held in the form that text() returns: 36 characters, upper-case hexadecimal digits
  // with hyphens and without braces. The comparison is one of characters, so an identifier written
  // in the table in lower case or with braces would fail although it names the same GUID.
  std::string classId, interfaceId;
  // The order of both lists is part of what is checked. Entries in slots follow the notation of
  // the table, a bare name for a method and name:kinds for a property, so one entry can stand for
  // up to three records of the interface. The first entry belongs to slot 7, because a COM
  // interface built on IDispatch starts with the three methods of IUnknown and the four of
  // IDispatch, which take slots 0 to 6.
  std::vector<std::string> older, slots;
};

// Reads the table line by line, and the first character or word of a line decides what it holds. A
// line that starts at the margin opens a class, an indented line that starts with "older" adds
// identifiers to that class, and another indented line adds slots to it. The line for DBTable
// gives the key DBTable with its two identifiers, and the next line gives the slots Init,
// getColNames, getCol and getRow; its older list stays empty because it has no such line.
std::map<std::string, Written> writtenOut() {
  // Keyed by class name, so the order of the classes in the table doesn't matter to the test. The
  // container has to keep its elements in place while it grows, since current points at one of
  // them; std::map does, whereas a vector of classes could move them when the next one is added.
  std::map<std::string, Written> classes;
  // The raw string begins with the line break that follows its opening parenthesis, so the first
  // line read from this stream is empty. It ends with a line break too, but getline gives no extra
  // empty line for that one.
  std::istringstream lines(interfaces);
  std::string line;
  // The class that indented lines belong to. It is null until the first class line has been read,
  // so the table must open with a class line and not with an indented one. After that it stays on
  // the same class over as many lines as its slots take.
  Written* current = nullptr;
  // getline removes the line break, so a wrapped slot list reaches the code below as separate
  // lines that each append to the same class. Where the table wraps has no meaning, and a list can
  // be wrapped again without changing the result, provided that a name and its kinds stay together
  // as one word.
  while (std::getline(lines, line)) {
    // A new stream for each line, because reading words to the end of a line leaves a stream in a
    // failed state. One stream reused for the next line would have to be cleared first, or its
    // reads would all fail.
    std::istringstream words(line);
    // Starts empty on each line, and an extraction that finds no word leaves it as it was. The
    // skip of empty lines and the two continue statements below are written around that: whatever
    // word still holds must not slip into the wrong list.
    std::string word;
    // This has to come before the test of the first character. For an empty string line[0] is the
    // terminating null, which is not a space, so the line would pass for a class line. No word
    // could be read from it, classes[""] would be created, and the map would hold 62 entries where
    // the test expects 61.
    if (line.empty()) continue;
    // Indentation alone tells a class from its contents. A class name must start in the first
    // column, and the lines below it must start with a space; a tab would count as the start of a
    // class.
    if (line[0] != ' ') {
      words >> word;
      // Creates an empty entry the first time a name is met. If a name stood in the table twice,
      // the second line would find the same entry, replace its two identifiers and append further
      // slots to its list, and the map would come out one class short of the number of class
      // lines.
      current = &classes[word];
      // The identifiers are separated by spaces and their order is fixed, class first and
      // interface second. If one is left out, its string stays empty and the comparison in the
      // test fails for this class. Words after the second are ignored, so slots can't be written
      // on the class line.
      words >> current->classId >> current->interfaceId;
      // The rest of the loop is for indented lines. current keeps pointing at this class, so the
      // lines that follow are added to it until the next class line.
      continue;
    }
    // Extraction skips the leading spaces, so the depth of the indentation is free. The word read
    // here serves twice: it decides the kind of line, and on a slot line it is also the first
    // slot.
    words >> word;
    // Identifiers are appended, so several such lines make one list that runs from the oldest to
    // the newest. API has three lines of two and ends with six identifiers; Box has a line of two
    // and a line of one and ends with three. The word is reserved at the start of a line: a member
    // of that name placed there would be taken for this marker.
    if (word == "older") {
      while (words >> word) current->older.push_back(word);
      // Needed because word still holds the last identifier once the inner loop has run out of
      // words. Falling through would store that identifier as a slot, and each entry after it
      // would then sit one place too far down the list.
      continue;
    }
    // A do loop because the first slot has already been taken from the line to test it for the
    // marker. A plain while loop that read first would lose it: from the line "Init getColNames
    // getCol getRow" it would keep the last three only. The loop ends when the line has no further
    // word.
    do current->slots.push_back(word);
    while (words >> word);
  }
  // The map leaves by value, and current, which points into it, ends with the function. Nothing
  // has been checked by now; a line written wrongly only shows when the test compares the entry.
  return classes;
}

// The class's records in the same notation.
std::vector<std::string> declared(const ClassInfo& info) {
  // Gathers one entry for a method and one for a run of property records, in the order of the
  // class's slots. The result can be compared with Written::slots entry by entry only because both
  // sides group the records in the same way; a change to the notation must be made here and in the
  // table together.
  std::vector<std::string> slots;
  // The record before the current one, or null at the first. Only the direct neighbour is looked
  // at, which is what makes the grouping depend on the order of the slots and not just on the
  // names.
  const Slot* previous = nullptr;
  // Taken by reference because the address of the record is kept for the next pass. This relies on
  // slots() yielding stored records that stay where they are while the loop runs, not temporaries
  // made for each step.
  for (const Slot& slot : info.slots()) {
    // The value of MemberKind is the index into the string, so the letters must stand in the order
    // of its enumerators, with Method at 0, then get, let and set. Reordering the enumeration
    // would change the letters for the properties of all classes at once. The letter m never
    // reaches the result, since both uses of kind below are reached only when the record isn't a
    // method.
    const char kind = "mgls"[static_cast<int>(slot.kind)];
    // A record joins the entry before it when both are property records of the same name and stand
    // next to each other. The get, let and set records of Palette so become Palette:gls, while the
    // let of ImageMap right after the get of ImageUrl starts a new entry. Methods never join, so
    // two methods of one name in a row would give two entries. Going through string_view makes
    // this a comparison of characters, even where the names are character pointers, and it tells
    // upper from lower case.
    if (previous && previous->kind != MemberKind::Method && slot.kind != MemberKind::Method &&
        std::string_view(previous->member->name) == slot.member->name) {
      // The letters are added in the order in which the records stand, without sorting. A property
      // declared with let before get therefore reads lg, as ImageUrl does in WebChartViewer, and
      // swapping the two changes the text although the same two records are present. back() is
      // valid here because a previous record exists, and that record has already put an entry into
      // the list.
      slots.back() += kind;
    } else {
      // Reached for a method, for the first record of a property, and for a record of a property
      // whose earlier records are cut off by something else in between. In the last case the name
      // appears twice in the list, so a property that is split up can't match an entry that is
      // written as one.
      slots.push_back(slot.member->name);
      // The string is made first because a literal plus a char would be pointer arithmetic, which
      // moves the pointer by the value of the letter instead of appending it. With get as the
      // first record, TouchBar becomes TouchBar:g here, and its next two records extend it to
      // TouchBar:gls.
      if (slot.kind != MemberKind::Method) slots.back() += std::string(":") + kind;
    }
    // Set after each record, methods included. If methods were left out, a property whose records
    // stand on both sides of a method would be joined into one entry, and the displaced slot would
    // go unnoticed.
    previous = &slot;
  }
  return slots;
}

// Writes a GUID the way the table does, so that identifiers can be compared as strings and a
// failure prints them in a form that can be searched for in the source. StringFromGUID2 gives
// upper-case digits, which is why the table has to use them as well.
std::string text(const GUID& id) {
  // The full form takes 38 characters with its two braces, and the terminating null makes 39, so
  // 40 is enough for any GUID.
  wchar_t buffer[40];
  // The function returns 0 when the buffer is too small and otherwise the number of characters
  // written with the null. The result isn't looked at because the length of the form is fixed and
  // fits; a smaller buffer would need the check.
  StringFromGUID2(id, buffer, 40);
  // Starts behind the opening brace and takes 36 characters, which leaves out the closing brace
  // and the null. The count is 32 digits in groups of 8, 4, 4, 4 and 12 plus the 4 hyphens between
  // them. Digits and hyphens are plain ASCII, so nothing can be lost when the text is made narrow.
  return narrow(std::wstring_view(buffer + 1, 36));
}

}  // namespace

// Compares the classes that the library declares with the table, in both identifiers, the older
// identifiers and the slots. A client compiled against an interface calls its members by position
// in the function table, so a member that moves makes such a client call a different one without
// an error at compile time. When this fails, first ask whether the declaration was meant to
// change: adjusting the table makes the test pass, but it doesn't help clients that are already
// built.
TEST(Interfaces, EveryClassKeepsItsIdentifiersAndSlotOrder) {
  // Parsed once for all classes. It has to live as long as the loop below, which takes references
  // into it.
  const std::map<std::string, Written> classes = writtenOut();
  // Guards the table itself. A class line that was lost, indented by mistake or given a name
  // already in use changes this number. It is an assertion that ends the test, because with a
  // damaged table the failures that followed would say little about the declarations.
  ASSERT_EQ(classes.size(), 61u);
  // Together with the line above and the lookup by name in the loop, this covers both directions.
  // Each declared class must be found in the table, and with equal counts and distinct names no
  // class of the table can then be left without a declaration. A new class needs its entry in the
  // table and a higher number in both lines.
  ASSERT_EQ(allClasses().size(), 61u);
  // The list holds things to call and not the descriptions themselves; calling one gives the
  // ClassInfo of its class. The order of the list plays no part in the result, as each class is
  // looked up by its name.
  for (ClassRef declaredClass : allClasses()) {
    const ClassInfo& info = declaredClass();
    // The checks below are the same for each class, and the values they print don't say which
    // class they come from. The trace adds the name to each failure inside this pass of the loop
    // and is dropped at its end.
    SCOPED_TRACE(info.name());
    // Has to stand before at(), which throws for a name that isn't there. Being an assertion it
    // ends the whole test, so the classes after a missing one aren't compared until that is put
    // right; the expectations below let the loop go on and can report several classes in one run.
    ASSERT_TRUE(classes.contains(info.name()));
    const Written& written = classes.at(info.name());
    // The class identifier is what a client passes to create an object. A different value here
    // means that existing clients no longer find the class, even if its interface is unchanged.
    EXPECT_EQ(text(info.classId()), written.classId);
    // The identifier of the current interface. It stands for one fixed slot order, so it is
    // checked in the same pass as the slots: a client that is given this interface takes it that
    // the members are where they were when it was compiled.
    EXPECT_EQ(text(info.interfaceId()), written.interfaceId);
    // Converted to text before the comparison, so that a mismatch prints both lists as readable
    // identifiers and not as the bytes of GUID structures.
    std::vector<std::string> older;
    // interfaceIds() has the older interfaces first and the current one last, so the last element
    // is left out here. For API a list of seven gives the six that the table names, and for
    // TreeMapNode a list of one gives none, which matches a class without such lines. The
    // condition adds to i instead of subtracting from size(), because the size is unsigned and an
    // empty list would otherwise wrap round to a huge bound.
    for (size_t i = 0; i + 1 < info.interfaceIds().size(); ++i) older.push_back(text(info.interfaceIds()[i]));
    // Compares length, values and order. An older identifier that is dropped matters as much as
    // one that is changed, since a client built against that interface still asks for it.
    EXPECT_EQ(older, written.older);

    // From here on the two sides have the same shape, so position by position they must be equal.
    // What is compared is the names and the kinds of records; parameter lists and types aren't
    // part of the notation, and a change to those doesn't show here.
    const std::vector<std::string> slots = declared(info);
    // Counts how many entries agree from the start. Only the first difference is of use: one
    // inserted member shifts the rest, and they would then all differ as a consequence of it.
    size_t same = 0;
    while (same < slots.size() && same < written.slots.size() && slots[same] == written.slots[same]) ++same;
    // The count reaches the longer of the two lengths only if the lists have the same length and
    // agree throughout. Comparing it with the shorter one would let a member added or lost at the
    // end pass. If getRow were missing from DBTable, same would stop at 3 against a maximum of 4,
    // and the message would read that the place holds nothing, not getRow. The checks of same
    // against each size keep the message from reading beyond the end of the shorter list.
    EXPECT_EQ(same, std::max(slots.size(), written.slots.size()))
        << "slot " << 7 + same << " holds " << (same < slots.size() ? slots[same] : "nothing") << ", not "
        << (same < written.slots.size() ? written.slots[same] : "nothing");
  }
}

using CompiledClient = WithRealEngine;

// A compiled client asks each object for the interface that it was built against.
TEST_F(CompiledClient, FindsTheInterfacesOfTheDataClasses) {
  // One object of each class, made through the same api call that the rest of a client's objects
  // come from. The arguments only have to be good enough for the objects to be created, as the
  // test reads no data back from them. The variants must stay alive through the loop below, which
  // uses the interface pointers inside them without taking a reference of its own first.
  const Variant objects[] = {
      api.call("ArrayMath", {arrayOf({1, 2, 3})}),
      api.call("RanTable", {1, 2, 3}),
      api.call("RanSeries", {1}),
      api.call("FinanceSimulator", {L"1", 0, 86400 * 10, 86400}),
  };
  // In the order of the objects above, since the loop pairs the two arrays by index. These are the
  // current interface identifiers that the table gives for the four classes, not the older ones.
  // They are written out again here, so an identifier that is changed on purpose has to be changed
  // in both places.
  const char* interfaceIds[] = {"A4053FFD-3411-47C4-8E86-A0C09A8C8837", "2B344A5F-309C-47B6-B213-378DBE01C730",
                                "DFC8529E-3E75-4A89-A6B6-036C5C809D43", "4841F8F3-4B08-4342-A9FF-435150C5CF84"};
  // The bound is the length of both arrays. A fifth object needs its identifier at the same
  // position and a higher bound; without the latter it would be created but never asked for its
  // interface.
  for (size_t i = 0; i < 4; ++i) {
    // Declared inside the loop so that each object is asked with an empty pointer. A successful
    // QueryInterface hands over a reference that the caller must give back, and the ComPtr takes
    // care of that at the end of the pass. IDispatch is enough as the type because the interfaces
    // asked for begin with it, and no member beyond it is called here.
    ComPtr<IDispatch> found;
    // The test above reads the declarations; this one asks live objects, and so also covers the
    // code that answers QueryInterface. pdispVal is used directly, which takes for granted that
    // the call returned an object and not another kind of value. The result must be S_OK, and an
    // object that doesn't know the identifier would answer E_NOINTERFACE. As an expectation it
    // lets the remaining objects be asked after one has failed, and the identifier in the message
    // tells which it was.
    EXPECT_EQ(objects[i].pdispVal->QueryInterface(parseGuid(interfaceIds[i]), found.putVoid()), S_OK)
        << interfaceIds[i];
  }
}

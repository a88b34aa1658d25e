' The chart viewer as a page uses it, with stand-ins for the server's objects (stand_ins.vbs).
Option Explicit
Dim z : Set z = CreateObject("Zintaro.API")

Function RequestOf(query, form)
  Dim request : Set request = New StandInRequest
  request.SetQuery query
  request.SetForm form
  Set RequestOf = request
End Function

' What the five request tests answer, as one text.
Function Kind(query, form)
  Dim v : Set v = z.WebChartViewer(RequestOf(query, form), "chart1")
  Kind = "partial " & v.IsPartialUpdateRequest & ", full " & v.IsFullUpdateRequest & ", stream " & _
         v.IsStreamRequest & ", attachment " & v.isAttachmentRequest & ", sender " & v.SenderClientId
End Function

Check "a plain request", Kind("", ""), "partial False, full False, stream False, attachment False, sender "
Check "an empty partial update", Kind("ztPartialUpdate=", ""), _
      "partial False, full False, stream False, attachment False, sender "
Check "a partial update with state", Kind("ztPartialUpdate=chart1&ztDirectStream=c2", "chart1_JsChartViewerState=x"), _
      "partial True, full False, stream True, attachment False, sender chart1"
Check "a posted state", Kind("", "chart1_JsChartViewerState=x"), _
      "partial False, full True, stream False, attachment False, sender "
Check "a state of another viewer", Kind("", "other_JsChartViewerState=x"), _
      "partial False, full True, stream False, attachment False, sender "
Check "in lower case", Kind("", "chart1_jschartviewerstate=x"), _
      "partial False, full False, stream False, attachment False, sender "
Check "the bare suffix in the query", Kind("_JsChartViewerState=", ""), _
      "partial False, full True, stream False, attachment False, sender "
Check "a stream to save", Kind("ztDirectStream=c9&ztAttachment=1", ""), _
      "partial False, full False, stream True, attachment True, sender c9"

Dim nobody : Set nobody = z.WebChartViewer(Nothing, "chart1")
Check "no request", Array(nobody.IsFullUpdateRequest, nobody.SenderClientId, nobody.Request Is Nothing), _
      Array(False, "", True)

' The defaults, and what a page sets.
Dim v : Set v = z.WebChartViewer(RequestOf("", ""), "chart1")
Check "defaults", Array(v.id, v.ViewPortLeft, v.ViewPortWidth, v.ViewPortRight, v.ViewPortBottom, _
                        v.SelectionBorderWidth, v.SelectionBorderColor, v.ZoomInRatio, v.ZoomOutRatio, _
                        v.ZoomInWidthLimit, v.MinimumDrag, v.IsViewPortChangedEvent, v.ImageUrl, v.ChartModel, _
                        v.ScrollCursor, v.getCustomAttr("mine")), _
      Array("chart1", 0, 1, 1, 1, 2, "Black", 2, 0.5, 0.01, 5, False, "", "", "", "")
v.ZoomInRatio = 0
v.ZoomInRatio = -1
Check "a zoom ratio must be above 0", v.ZoomInRatio, 2
v.ZoomInRatio = 3
Check "and then it is taken", v.ZoomInRatio, 3
v.SelectionBorderWidth = 2.5
Check "a width is a whole number", TypeName(v.SelectionBorderWidth) & " " & v.SelectionBorderWidth, "Integer 2"
v.SelectionBorderWidth = 3.5
Check "halves round to even", v.SelectionBorderWidth, 4
v.setCustomAttr ":url", "from/a/custom.png"
Check "a custom key of the viewer's own", v.ImageUrl, "from/a/custom.png"

' One response's state, posted back, restores the view port, the settings and the custom values.
Dim chart : Set chart = z.XYChart(400, 250)
Call chart.setPlotArea(50, 20, 320, 200)
Call chart.addBarLayer(Array(10, 30, 20, 40), &H3366CC)
Call chart.yAxis().setLinearScale(0, 40)
v.ViewPortLeft = 0.25
v.ViewPortWidth = 0.5
v.MouseUsage = 2
v.SelectionBorderColor = "Red"
v.setCustomAttr "tab", "sales ""north"" <b>"
v.ImageMap = "<area shape=""rect"" coords=""0,0,1,1"">"
Call v.syncLinearAxisWithViewPort("y", chart.yAxis())
Call v.setChart(chart, z.PNG)
Dim html : html = v.renderHTML()
Dim posted : posted = FieldValue(html, "chart1_JsChartViewerState")
Check "a state was written", Left(posted, 10), "{""attrs"":{"

Dim back : Set back = z.WebChartViewer(RequestOf("", "chart1_JsChartViewerState=" & Encoded(posted)), "chart1")
Check "restored", Array(back.ViewPortLeft, back.ViewPortWidth, back.ViewPortRight, back.MouseUsage, _
                        back.SelectionBorderColor, back.ZoomInRatio, back.getCustomAttr("tab"), back.ImageUrl, _
                        back.ImageMap, back.getValueAtViewPort("y", 1)), _
      Array(0.25, 0.5, 0.75, 2, "Red", 3, "sales ""north"" <b>", "", "", 40)
Check "a full update", back.IsFullUpdateRequest, True

' A stranger's state cannot set the viewer's own keys, and one that is no good state is ignored.
Dim hostile : Set hostile = z.WebChartViewer(RequestOf("", "chart1_JsChartViewerState=" & _
    Encoded("{""attrs"":{"":url"":""//evil.example/x.png"",""4"":0.5}}")), "chart1")
Check "the image's address stays the page's", Array(hostile.ImageUrl, hostile.ViewPortLeft), Array("", 0)
Set hostile = z.WebChartViewer(RequestOf("", "chart1_JsChartViewerState=not%20json"), "chart1")
Check "not a state", hostile.ViewPortWidth, 1

' The image comes from the page itself, with the viewer's parameters in place of any that the request had.
Dim request : Set request = RequestOf("region=north&chart1_JsChartViewerState=old&ztDirectStream=x", "")
request.SetServerVariable "SCRIPT_NAME", "/shop/sales.asp"
Set v = z.WebChartViewer(request, "chart1")
Call v.setChart(chart, z.PNG)
Dim source : source = AttributeValue(v.renderHTML(), "src")
Check "the page's own address", Left(source, 66), _
      "/shop/sales.asp?region=north&amp;ztDirectStream=chart1&amp;chart1_"
Check "the extra attributes go in as they are", InStr(v.renderHTML("onclick=""go()"""), "onclick=""go()"">") > 0, True

' A visitor can give SCRIPT_NAME through the query string, as a server looks names up: the image stays on the site.
Set request = RequestOf("SCRIPT_NAME=//evil.example/x&QUERY_STRING=%22%3E%3Cscript%3Ealert(1)%3C/script%3E", "")
Set v = z.WebChartViewer(request, "chart1")
Call v.setChart(chart, z.PNG)
html = v.renderHTML()
source = AttributeValue(html, "src")
Check "not another site", Left(source, 1), "?"
Check "no script", InStr(html, "<script"), 0

' Streaming: the headers in order, the content type by format, and file names that cannot break the header.
Function Streamed(format, filename, query)
  Dim viewer : Set viewer = z.WebChartViewer(RequestOf(query, ""), "chart1")
  Dim response : Set response = New StandInResponse
  Call viewer.setChart(chart, format)
  Call viewer.streamChart(response, filename)
  Streamed = response.Log
End Function

Check "PNG", Streamed(z.PNG, "", ""), "ContentType image/png|BinaryWrite 8209|"
Check "SVGZ", Streamed(z.SVGZ, "sales.svgz", ""), _
      "Content-Disposition: inline; filename=""sales.svgz""|Content-Encoding: gzip|ContentType image/svg+xml|" & _
      "BinaryWrite 8209|"
Check "to save", Streamed(z.PDF, "", "ztAttachment=1"), _
      "Content-Disposition: attachment|ContentType application/pdf|BinaryWrite 8209|"
Check "a WAP bitmap goes out as PNG", Streamed(z.WMP, "", ""), "ContentType image/png|BinaryWrite 8209|"
Check "a name that tries to end the header", _
      Streamed(z.GIF, "a""b\c" & vbCrLf & "Set-Cookie: x=1" & Chr(0) & ".gif", "ztAttachment=y"), _
      "Content-Disposition: attachment; filename=""a\""b\\cSet-Cookie: x=1.gif""|ContentType image/gif|" & _
      "BinaryWrite 8209|"

Function StreamedBytes(bytes)
  Dim viewer : Set viewer = z.WebChartViewer(Nothing, "chart1")
  Dim response : Set response = New StandInResponse
  Call viewer.streamChart2(response, bytes)
  StreamedBytes = response.Log
End Function

Check "PNG bytes", StreamedBytes(chart.makeChart2(z.PNG)), "ContentType image/png|BinaryWrite 8209|"
Check "GIF bytes", StreamedBytes(chart.makeChart2(z.GIF)), "ContentType image/gif|BinaryWrite 8209|"
Check "SVGZ bytes", StreamedBytes(chart.makeChart2(z.SVGZ)), _
      "Content-Encoding: gzip|ContentType image/svg+xml|BinaryWrite 8209|"
Check "PDF bytes", StreamedBytes(chart.makeChart2(z.PDF)), "ContentType application/pdf|BinaryWrite 8209|"
Check "too few", StreamedBytes(Array(&H89, &H50, &H4E)), "ContentType application/octet-stream|BinaryWrite 8204|"
Check "a WAP bitmap", StreamedBytes(Array(0, 0, 9, 9)), "ContentType image/vnd.wap.wbmp|BinaryWrite 8204|"
Check "a Windows bitmap", StreamedBytes(Array(&H42, &H4D, 0, 0)), "ContentType image/bmp|BinaryWrite 8204|"

' A session image as the viewer's address.
Dim session : Set session = New StandInSession
Set v = z.WebChartViewer(Nothing, "chart1")
v.ImageUrl = "getchart.asp?" & chart.makeSession(session, "chart1")
Check "the session's image", AttributeValue(v.renderHTML(), "src"), "getchart.asp?img=chart1&amp;id=S42_1"
Check "kept in the session", VarType(session("chart1")), 8209

' A partial update answers with the image itself.
Set v = z.WebChartViewer(RequestOf("ztPartialUpdate=chart1", ""), "chart1")
Call v.setChart(chart, z.PNG)
Dim answer : answer = v.partialUpdateChart("Zoomed in", 2)
Check "a partial update", InStr(answer, """image"":""data:image/png;base64,") > 0 And InStr(answer, _
      """message"":""Zoomed in"",""timeout"":2}") > 0, True

' The control beside the viewer.
Dim control : Set control = z.WebViewPortControl("vpc1")
control.ImageUrl = "overview.png"
Check "a control", Array(control.id, control.ChartMetrics, AttributeValue(control.renderHTML(), "src")), _
      Array("vpc1", "", "overview.png")

Done

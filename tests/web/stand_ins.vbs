' Stand-ins for a web server's request, response and session objects, as far as pages and the chart viewer use them.

Class StandInRequest
  Public QueryString
  Public Form
  Public ServerVariables

  Private Sub Class_Initialize
    Set QueryString = CreateObject("Scripting.Dictionary")
    Set Form = CreateObject("Scripting.Dictionary")
    Set ServerVariables = CreateObject("Scripting.Dictionary")
    ServerVariables("SCRIPT_NAME") = "/page.asp"
    ServerVariables("QUERY_STRING") = ""
  End Sub

  ' A server looks a name up in the query string, then the form, then the server variables: so a visitor can give
  ' SCRIPT_NAME and QUERY_STRING as well.
  Public Default Function Item(name)
    Item = ""
    If QueryString.Exists(name) Then
      Item = QueryString(name)
    ElseIf Form.Exists(name) Then
      Item = Form(name)
    ElseIf ServerVariables.Exists(name) Then
      Item = ServerVariables(name)
    End If
  End Function

  ' Takes a query string such as "a=1&b=x%20y" as a server does.
  Public Sub SetQuery(query)
    ServerVariables("QUERY_STRING") = query
    ReadPairs query, QueryString
  End Sub

  Public Sub SetServerVariable(name, value)
    ServerVariables(name) = value
  End Sub

  ' Takes a posted form, encoded as a browser encodes it.
  Public Sub SetForm(body)
    ReadPairs body, Form
  End Sub

  Private Sub ReadPairs(text, pairs)
    Dim piece, equals
    For Each piece In Split(text, "&")
      If piece <> "" Then
        equals = InStr(piece, "=")
        If equals = 0 Then
          pairs(Decoded(piece)) = ""
        Else
          pairs(Decoded(Left(piece, equals - 1))) = Decoded(Mid(piece, equals + 1))
        End If
      End If
    Next
  End Sub

  ' Of the bytes that a URL escapes, these stand-ins decode only those of ASCII.
  Private Function Decoded(text)
    Dim i, c
    Decoded = ""
    i = 1
    Do While i <= Len(text)
      c = Mid(text, i, 1)
      If c = "+" Then
        c = " "
      ElseIf c = "%" And i + 2 <= Len(text) Then
        c = Chr(CLng("&H" & Mid(text, i + 1, 2)))
        i = i + 2
      End If
      Decoded = Decoded & c
      i = i + 1
    Loop
  End Function
End Class

Class StandInResponse
  ' Log lists the headers, the content type and the writes (with the type of what was written) in the order that they came, each ending in "|".
  Public Log
  Public Body
  Public Text
  Private contentType_

  Private Sub Class_Initialize
    Log = ""
    Text = ""
  End Sub

  Public Property Get ContentType
    ContentType = contentType_
  End Property

  Public Property Let ContentType(value)
    contentType_ = value
    Log = Log & "ContentType " & value & "|"
  End Property

  Public Sub AddHeader(name, value)
    Log = Log & name & ": " & value & "|"
  End Sub

  Public Sub BinaryWrite(data)
    Body = data
    Log = Log & "BinaryWrite " & VarType(data) & "|"
  End Sub

  Public Sub Write(value)
    Text = Text & value
  End Sub
End Class

Class StandInSession
  Public SessionID
  Private values_

  Private Sub Class_Initialize
    SessionID = "S42"
    Set values_ = CreateObject("Scripting.Dictionary")
  End Sub

  Public Default Property Get Item(name)
    If IsObject(values_(name)) Then
      Set Item = values_(name)
    Else
      Item = values_(name)
    End If
  End Property

  Public Property Let Item(name, value)
    values_(name) = value
  End Property
End Class

' The value of a hidden field in a page, unescaped.
Function FieldValue(html, name)
  Dim marker, start
  marker = "name=""" & name & """ value="""
  start = InStr(html, marker)
  If start = 0 Then
    FieldValue = ""
    Exit Function
  End If
  start = start + Len(marker)
  FieldValue = Replace(Replace(Mid(html, start, InStr(start, html, """") - start), "&quot;", """"), "&amp;", "&")
End Function

' The value of an attribute of the first element that has it, as it stands in the page.
Function AttributeValue(html, name)
  Dim marker, start
  marker = " " & name & "="""
  start = InStr(html, marker)
  If start = 0 Then
    AttributeValue = ""
    Exit Function
  End If
  start = start + Len(marker)
  AttributeValue = Mid(html, start, InStr(start, html, """") - start)
End Function

' A URL's escaping of the bytes of an ASCII text, for forms that the tests post.
Function Encoded(text)
  Dim i, c
  Encoded = ""
  For i = 1 To Len(text)
    c = Mid(text, i, 1)
    If InStr("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~", c) > 0 Then
      Encoded = Encoded & c
    Else
      Encoded = Encoded & "%" & Right("0" & Hex(Asc(c)), 2)
    End If
  Next
End Function

Class StandInServer
  Public Function CreateObject(id)
    Set CreateObject = WScript.CreateObject(id)
  End Function
End Class

' Writes what a page put into its response for a host to read: "LOG" and the log, lines of "HEX" and the bytes
' written, then "TEXT" and the text written.
Sub ReportResponse(response)
  WScript.Echo "LOG " & response.Log
  If Not IsEmpty(response.Body) Then
    Dim api, bytes, i, line
    Set api = WScript.CreateObject("Zintaro.API")
    bytes = api.arraySlice(response.Body, 0, 100000000)
    line = ""
    For i = 0 To UBound(bytes)
      line = line & Right("0" & Hex(bytes(i)), 2)
      If Len(line) >= 256 Then
        WScript.Echo "HEX " & line
        line = ""
      End If
    Next
    If line <> "" Then WScript.Echo "HEX " & line
  End If
  WScript.Echo "TEXT"
  WScript.Echo response.Text
End Sub

# Groundworks contractor, Co. Kildare: dispatch sheet for the days after the June bank holiday, Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Dispatch 01-03 June.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
DAYF = PatternFill("solid", fgColor="305496")
BHF = PatternFill("solid", fgColor="D9D9D9")
HEAD = ["Start", "Crew / Operator", "Machine / Vehicle", "Site", "Eircode", "Task", "Notes"]
SECTIONS = [
    ("MONDAY 01/06/2026 - JUNE BANK HOLIDAY - YARD CLOSED", []),
    ("TUESDAY 02/06/2026", [
        ["07:00", "Seán, Tadhg, Andy", "Transit 241-KE-3310", "Millbrook Ph 2, Naas", "W91 X2K7", "Foul sewer MH4-MH7", "Pipes on site"],
        ["07:00", "Mick", "13T JS130", "Millbrook Ph 2, Naas", "W91 X2K7", "Dig for Seán's crew", ""],
        ["07:30", "Darragh, Kev", "6T dumper", "Sallins Rd creche", "W91 R6E1", "Strip topsoil", "Kev then Kill 10:00"],
        ["08:00", "Moloney Haulage (sub)", "2 x 8-wheelers", "Sallins Rd creche", "W91 R6E1", "Muck away", "Tickets to office"],
        ["10:00", "Kev", "low loader w/ Moloney", "Kill - Mrs Dunne", "W91 D4P9", "Drop 6T dumper, then back to Sallins", ""],
    ]),
    ("WEDNESDAY 03/06/2026", [
        ["07:00", "Seán, Tadhg", "Transit 241-KE-3310", "Millbrook Ph 2, Naas", "W91 X2K7", "Sewer - test & backfill", ""],
        ["07:00", "Mick", "13T JS130", "Millbrook Ph 2, Naas", "W91 X2K7", "Backfill", ""],
        ["07:00", "Mick", "8T", "Kill - Mrs Dunne", "W91 D4P9", "Dig foundations", "BC inspection 2pm"],
        ["07:30", "Andy", "Pickup", "Kill - Mrs Dunne", "W91 D4P9", "Foundations w/ Mick", ""],
        ["07:30", "Darragh, Kev", "6T dumper", "Sallins Rd creche", "W91 R6E1", "Reduce dig", "Kev half day - dentist 2pm"],
        ["08:00", "Moloney Haulage (sub)", "", "Sallins Rd creche", "W91 R6E1", "CXL - tip shut Wed", ""],
    ]),
]
wb = Workbook()
ws = wb.active
ws.title = "Dispatch"
ws["A1"] = "KINSELLA CIVILS & GROUNDWORKS - DISPATCH"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Issued Fri 29/05/2026 - ring Seán 087 555 0192 with problems"
r = 4
for title, rows in SECTIONS:
    c = ws.cell(row=r, column=1, value=title)
    ws.merge_cells(start_row=r, start_column=1, end_row=r, end_column=7)
    if rows:
        c.font = Font(bold=True, color="FFFFFF")
        c.fill = DAYF
    else:
        c.font = Font(bold=True)
        c.fill = BHF
    r += 1
    if rows:
        for i, h in enumerate(HEAD, 1):
            hc = ws.cell(row=r, column=i, value=h)
            hc.font = Font(bold=True)
            hc.border = box
        r += 1
        for vals in rows:
            for i, v in enumerate(vals, 1):
                cc = ws.cell(row=r, column=i, value=v or None)
                cc.border = box
            r += 1
        if title.startswith("WED"):
            ws.cell(row=r, column=1, value="OFF: Tadhg (hospital appt - all day)").font = Font(bold=True, color="C00000")
            r += 1
    r += 1
ws.cell(row=r, column=1, value="Thurs: Sallins Rd kerbs - NEED 2, confirm Wed")
for col, w in zip("ABCDEFG", (8, 22, 22, 22, 10, 32, 30)):
    ws.column_dimensions[col].width = w
wb.properties.created = datetime.datetime(2026, 5, 29, 15, 10)
wb.properties.modified = datetime.datetime(2026, 5, 29, 17, 55)
wb.save(OUT)

# Heating & gas engineers, south Manchester: one tab per week (Week 44 ... Week 47), Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Engineers Rota 2026 Q4.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
HDR = PatternFill("solid", fgColor="C00000")
AL = PatternFill("solid", fgColor="FFFF00")
SICK = PatternFill("solid", fgColor="FF9999")
NAMES = ["Mo Rahman", "Steve Hurst", "Jason Kay", "Ian Leach", "Paula Dunn", "Wayne Fitton", "Chris Ogden",
         "Adam Lees (app)", "Bilal Khan", "Terry Mather", "LF Heating (sub)"]
SALE, CHOR, DID, STO, ALT, BRK, HUL, OFF = ("Install - 14 Elm Rd, Sale", "Chorlton Medical Centre", "Servicing - Didsbury",
    "Servicing - Stockport", "Servicing - Altrincham", "Breakdowns", "Hulme certs (Northway Hsg)", "Office")
WEEKS = {
    44: (datetime.date(2026, 10, 26), {
        "Mo Rahman": [BRK] * 5, "Steve Hurst": ["Install - 3 Cherry Cl, Urmston"] * 3 + [CHOR] * 2,
        "Jason Kay": [CHOR] * 5, "Ian Leach": [DID] * 5, "Paula Dunn": [STO] * 5, "Wayne Fitton": [HUL] * 5,
        "Chris Ogden": [ALT] * 5, "Adam Lees (app)": ["w/ Steve"] * 2 + ["College"] + ["w/ Steve"] * 2,
        "Bilal Khan": [BRK] * 3 + ["A/L"] * 2, "Terry Mather": [OFF] * 3 + ["-", "-"], "LF Heating (sub)": [None] * 5}, []),
    45: (datetime.date(2026, 11, 2), {
        "Mo Rahman": [BRK] * 5, "Steve Hurst": [CHOR] * 5, "Jason Kay": [CHOR] * 5, "Ian Leach": [DID] * 5,
        "Paula Dunn": [STO, STO, "A/L", "A/L", STO], "Wayne Fitton": [HUL] * 5,
        "Chris Ogden": [ALT, ALT, ALT, ALT + " / " + BRK, ALT], "Adam Lees (app)": ["w/ Steve"] * 2 + ["College"] + ["w/ Steve"] * 2,
        "Bilal Khan": [BRK, BRK, STO, STO, BRK], "Terry Mather": [OFF] * 3 + ["-", "-"], "LF Heating (sub)": [None, None, CHOR, CHOR, None]}, []),
    46: (datetime.date(2026, 11, 9), {
        "Mo Rahman": ["TOIL", BRK, BRK, BRK, BRK],
        "Steve Hurst": [SALE, SALE, CHOR, CHOR, CHOR],
        "Jason Kay": [CHOR] * 5,
        "Ian Leach": [DID, DID, DID, "A/L", "A/L"],
        "Paula Dunn": [STO, STO, "Stockport am / Breakdowns pm", STO, STO],
        "Wayne Fitton": ["Sick", HUL, HUL, HUL, HUL],
        "Chris Ogden": [ALT, ALT, ALT, "Altrincham + Sale snag", ALT],
        "Adam Lees (app)": ["w/ Steve", "w/ Steve", "College", "w/ Steve", "w/ Steve"],
        "Bilal Khan": [BRK, BRK, "ACS reassessment", "Didsbury (cover Ian)", None],
        "Terry Mather": [OFF, OFF, OFF, "-", "-"],
        "LF Heating (sub)": [None, None, CHOR, CHOR, CHOR]},
        [("UNALLOCATED", [None, None, None, "Install - 22 Moss Lane, Bramhall (needs 2)", None])]),
    47: (datetime.date(2026, 11, 16), {
        "Mo Rahman": [BRK] * 5, "Steve Hurst": [CHOR] * 3 + [None, None], "Jason Kay": [CHOR] * 3 + [None, None],
        "Ian Leach": [DID] * 5, "Paula Dunn": [STO] * 5, "Wayne Fitton": [HUL] * 2 + [None] * 3,
        "Chris Ogden": [None] * 5, "Adam Lees (app)": ["w/ Steve"] * 2 + ["College"] + [None] * 2,
        "Bilal Khan": [None] * 5, "Terry Mather": [OFF] * 3 + ["-", "-"], "LF Heating (sub)": [None] * 5}, []),
}
wb = Workbook()
wb.remove(wb.active)
for wk, (mon, grid, extra) in WEEKS.items():
    ws = wb.create_sheet("Week %d" % wk)
    days = [mon + datetime.timedelta(days=i) for i in range(5)]
    ws["A1"] = "NORTHWEST GAS & HEATING - ENGINEERS ROTA"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "Week %d - w/c %s%s" % (wk, mon.strftime("%d/%m/%Y"), "   (DRAFT)" if wk == 47 else "")
    ws["A2"].font = Font(bold=True)
    heads = ["Engineer"] + [d.strftime("%a %d/%m") for d in days]
    for i, h in enumerate(heads, 1):
        c = ws.cell(row=4, column=i, value=h)
        c.font = Font(bold=True, color="FFFFFF")
        c.fill = HDR
        c.border = box
    r = 5
    for name in NAMES:
        ws.cell(row=r, column=1, value=name).border = box
        for j, v in enumerate(grid[name]):
            c = ws.cell(row=r, column=2 + j, value=v)
            c.border = box
            if v in ("A/L", "TOIL"):
                c.fill = AL
            elif v == "Sick":
                c.fill = SICK
        r += 1
    for label, vals in extra:
        r += 1
        ws.cell(row=r, column=1, value=label).font = Font(bold=True)
        for j, v in enumerate(vals):
            ws.cell(row=r, column=2 + j, value=v).border = box
    r += 2
    ws.cell(row=r, column=1, value="Terry Mon-Wed only.  Yellow = A/L, red = sick, TOIL = time off in lieu.  Out of hours: see on-call sheet.")
    ws.column_dimensions["A"].width = 20
    for col in "BCDEF":
        ws.column_dimensions[col].width = 28
wb.active = 2
for ws in wb.worksheets:
    ws.sheet_view.tabSelected = (ws.title == "Week 46")
wb.properties.created = datetime.datetime(2026, 10, 20, 9, 0)
wb.properties.modified = datetime.datetime(2026, 11, 9, 7, 40)
wb.save(OUT)

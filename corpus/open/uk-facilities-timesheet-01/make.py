# FM contractor, Milton Keynes: weekly timesheet workbook, one tab per engineer
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Timesheets WE 01.02.26.xlsx"
T = datetime.time
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
HDR = PatternFill("solid", fgColor="B4C6E7")
WKND = PatternFill("solid", fgColor="F2F2F2")
DAYS = [("Mon", datetime.date(2026, 1, 26)), ("Tue", datetime.date(2026, 1, 27)), ("Wed", datetime.date(2026, 1, 28)),
        ("Thu", datetime.date(2026, 1, 29)), ("Fri", datetime.date(2026, 1, 30)), ("Sat", datetime.date(2026, 1, 31)),
        ("Sun", datetime.date(2026, 2, 1))]
# per engineer: {day index: [(site, job no, start, finish, notes), ...]}
ENG = {
    "Sanjay Mistry": ("MK21 FMV", {
        0: [("Kingston Centre", "PPM-2201", T(7, 30), T(16, 0), "AHU filters L2")],
        1: [("Kingston Centre", "PPM-2201", T(7, 30), T(12, 0), ""), ("MK Library", "R-8812", T(12, 30), T(16, 0), "Leak above issue desk")],
        2: [("Oakgrove School", "PPM-2207", T(8, 0), T(16, 30), "Boiler house")],
        3: [("Oakgrove School", "PPM-2207", T(8, 0), T(16, 30), "")],
        4: [("Willen Hospice", "PPM-2210", T(8, 0), T(15, 0), "Emergency lighting test")],
        5: [("Kingston Centre", "CO-0417", T(19, 0), T(21, 30), "Call-out - shutter jammed")],
    }),
    "Kelly Ashworth": ("MK22 FMV", {
        0: [("MK Library", "R-8812", T(8, 0), T(16, 30), "")],
        1: [("MK Library", "PPM-2204", T(8, 0), T(16, 30), "")],
        2: [("Winterhill Unit 9", "R-8820", T(8, 0), T(16, 30), "Dock leveller"), ("Willen Hospice", "R-8821", T(10, 0), T(13, 0), "Nurse call fault")],
        3: [("A/L", "", None, None, "")],
        4: [("A/L", "", None, None, "")],
    }),
    "Ben Oduya": ("MK23 FMV", {
        0: [("Winterhill Unit 9", "R-8815", T(7, 30), T(16, 0), "")],
        1: [("Winterhill Unit 9", "R-8815", T(7, 30), T(16, 0), "")],
        2: [("Sick", "", None, None, "D&V")],
        3: [("Sick", "", None, None, "am only - came in after lunch"), ("Oakgrove School", "PPM-2207", T(13, 0), T(16, 30), "")],
        4: [("Winterhill Unit 9", "R-8820", T(7, 30), T(16, 0), "")],
    }),
    "Graham Pike": ("Pool car", {
        0: [("Depot / office", "", T(8, 0), T(17, 0), "Rotas, stock")],
        1: [("Kingston Centre", "", T(9, 0), T(11, 0), "Client mtg"), ("Oakgrove School", "", T(11, 30), T(13, 0), "Site audit"),
            ("Willen Hospice", "", T(14, 0), T(16, 0), "Quarterly review")],
        2: [("Depot / office", "", T(8, 0), T(17, 0), "")],
        3: [("Training - IOSH Managing Safely", "", None, None, "Day 3 of 4")],
        4: [("Depot / office", "", T(8, 0), T(17, 0), "")],
    }),
    "Tom Rees (mate)": ("w/ Sanjay", {
        0: [("Kingston Centre", "PPM-2201", T(7, 30), T(16, 0), "")],
        1: [("Kingston Centre", "PPM-2201", T(7, 30), T(16, 0), "")],
        2: [("Oakgrove School", "PPM-2207", T(8, 0), T(16, 30), "")],
        3: [("Oakgrove School", "PPM-2207", T(8, 0), T(16, 30), "")],
        4: [("Willen Hospice", "PPM-2210", T(8, 0), T(15, 0), "")],
    }),
}
wb = Workbook()
first = True
for eng, (van, days) in ENG.items():
    ws = wb.active if first else wb.create_sheet()
    first = False
    ws.title = eng.split(" (")[0].split(" ")[0]
    ws["A1"] = "CORE FM SERVICES - WEEKLY TIMESHEET"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "Week ending: 01/02/2026"
    ws["A3"] = "Engineer: " + eng
    ws["E3"] = "Van: " + van
    heads = ["Day", "Date", "Site", "Job No", "Start", "Finish", "Hrs", "Notes"]
    for i, h in enumerate(heads, 1):
        c = ws.cell(row=5, column=i, value=h)
        c.font = Font(bold=True)
        c.fill = HDR
        c.border = box
    r = 6
    for i, (dname, date) in enumerate(DAYS):
        entries = days.get(i) or [None]
        for k, e in enumerate(entries):
            if k == 0:
                ws.cell(row=r, column=1, value=dname)
                dc = ws.cell(row=r, column=2, value=date)
                dc.number_format = "dd/mm/yyyy"
            if e:
                site, job, st, fi, note = e
                ws.cell(row=r, column=3, value=site)
                ws.cell(row=r, column=4, value=job or None)
                if st:
                    ws.cell(row=r, column=5, value=st).number_format = "hh:mm"
                    ws.cell(row=r, column=6, value=fi).number_format = "hh:mm"
                    ws.cell(row=r, column=7, value="=(F%d-E%d)*24" % (r, r)).number_format = "0.00"
                else:
                    ws.cell(row=r, column=7, value=0)
                ws.cell(row=r, column=8, value=note or None)
            for col in range(1, 9):
                ws.cell(row=r, column=col).border = box
                if i >= 5:
                    ws.cell(row=r, column=col).fill = WKND
            r += 1
    ws.cell(row=r, column=6, value="Total hrs").font = Font(bold=True)
    ws.cell(row=r, column=7, value="=SUM(G6:G%d)" % (r - 1)).font = Font(bold=True)
    ws.cell(row=r + 2, column=1, value="Signed (engineer): ____________   Approved (supervisor): ____________")
    if eng.startswith("Sanjay"):
        ws.cell(row=r + 3, column=1, value="On call this week: Sanjay")
    for col, w in zip("ABCDEFGH", (6, 12, 32, 10, 8, 8, 7, 36)):
        ws.column_dimensions[col].width = w
wb.properties.created = datetime.datetime(2026, 1, 26, 7, 0)
wb.properties.modified = datetime.datetime(2026, 1, 30, 15, 45)
wb.save(OUT)

# Motor City Painting - June crew calendar: per week a date row, one row per crew with job bars (arrows), and an OUT / NOTES row. Excel.
import openpyxl, calendar
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

C1 = {2: "Henry Ford Health - Wing B repaint", 13: "-> done", 16: "Greektown lofts - units 1-8", 30: "->"}
C2 = {2: "Royal Oak - Main St storefronts (ext.)", 6: "-> done", 9: "Dearborn Library - reading rooms", 20: "-> done",
      23: "Livonia office park bldg 2", 30: "->"}
C3 = {2: "Grosse Pointe - Whitman res (int.)", 11: "-> done", 12: "Ferndale Church - sanctuary", 27: "-> done", 30: "Ferndale Church - touch-up"}
OUT = {4: "Ahmed - not on Royal Oak today (no lift cert)", 10: "Trina - dr (off)", 16: "Ken VAC thru Fri 6/20",
       19: "Paulo - PTO", 24: "Sam - jury duty", 25: "Joe also at Livonia (prime walls)",
       27: "Southfield condo punch list - need 2 (who?)"}
def fill(bar, day):
    if day in bar:
        return bar[day]
    start = max([k for k in bar if k < day], default=None)
    if start is None:
        return None
    return "->"
def crewcell(bar, d, override=None):
    if override and d in override:
        return override[d]
    return fill(bar, d)
C1_over = {19: "-> (Paulo run the sprayer)"}

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "June 2025"
thin = Side(style="thin", color="FF7F7F7F")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
ws["A1"] = "MOTOR CITY PAINTING - CREW CALENDAR"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "JUNE 2025"
ws["A2"].font = Font(bold=True, size=18)
ws.append([])
ws.append(["", "SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"])
for c in ws[4]:
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center")
for wi, week in enumerate(calendar.Calendar(firstweekday=6).monthdayscalendar(2025, 6)):
    ws.append(["WEEK %d" % (wi + 1)] + [n if n else None for n in week])
    for c in ws[ws.max_row]:
        c.font = Font(bold=True)
        c.fill = PatternFill("solid", fgColor="FFDDEBF7")
    for label, bar, over in (("Crew 1 (Jim)", C1, C1_over), ("Crew 2 (Rosa)", C2, None), ("Crew 3 (Dwight)", C3, None)):
        row = [label]
        for i, n in enumerate(week):
            row.append(crewcell(bar, n, over) if n and 0 < i < 6 else None)
        ws.append(row)
    ws.append(["OUT / NOTES"] + [OUT.get(n) if n else None for n in week])
    ws.cell(ws.max_row, 1).font = Font(italic=True)
for row in ws.iter_rows(min_row=5, max_row=ws.max_row, max_col=8):
    for c in row:
        c.border = box
        c.alignment = Alignment(wrap_text=True, vertical="top")
ws.append([])
ws.append(["CREWS"])
ws.cell(ws.max_row, 1).font = Font(bold=True)
ws.append(["Crew 1: Jim Novak (lead), Andre Haynes, Paulo Silva, Ken Moy"])
ws.append(["Crew 2: Rosa Jimenez (lead), Bill Lutz, Trina Cole, Ahmed Saleh"])
ws.append(["Crew 3: Dwight Greer (lead), Sam Ito, Lena Petrov, Joe Kaczmarek"])
ws.append(["-> = same job continues.  Weekends only if behind."])
ws.column_dimensions["A"].width = 16
for col in "BCDEFGH":
    ws.column_dimensions[col].width = 24
wb.save("June 2025 crew calendar.xlsx")


# --- pin zip timestamps and document dates so every run writes the same bytes ---
def _pin(path, stamp):
    import zipfile, re
    with zipfile.ZipFile(path) as z:
        items = [(i.filename, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in items:
            if name == "docProps/core.xml":
                data = re.sub(rb"(<dcterms:(?:created|modified)[^>]*>)[^<]*", lambda m: m.group(1) + stamp.encode(), data)
            zi = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
_pin("June 2025 crew calendar.xlsx", "2025-05-30T20:00:00Z")

# River City Plumbing - small shop's month calendar (Mon-Sat boxes, initials), Excel.
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

def wk(d, t, m, k):
    return "\n".join(x for x in ["D - " + d if d else "", "T - " + t if t else "", "M - " + m if m else "", "K - " + k if k else ""] if x)
box = {}
for n in range(1, 6):
    box[n] = wk("Ellis res repipe", "Carytown Deli grease trap", "Shockoe Lofts rough-in", "service")
for n in (8, 9, 11, 12):
    box[n] = wk("Ellis res repipe", "service", "Shockoe Lofts rough-in", "service")
box[8] = wk("Ellis res repipe", "Carytown Deli - final", "Shockoe Lofts rough-in", "service")
box[10] = wk("Bliley Funeral Home - water heater", "service", "Shockoe Lofts rough-in", "service")
for n in range(15, 20):
    box[n] = wk("Westover Hills bath (Patel)", "service", "Shockoe Lofts rough-in", "Midlo Kroger restroom remodel")
box[15] = "Presidents' Day - we're OPEN\n" + box[15]
box[17] = wk("Westover Hills bath (Patel)", "service", "Shockoe Lofts / Midlo Kroger", "Midlo Kroger restroom remodel")
for n in range(22, 27):
    box[n] = wk("Westover Hills bath (Patel)", "service", "Shockoe Lofts rough-in", "Midlo Kroger restroom remodel")
box[24] = wk("Westover Hills bath (Patel)", "out (funeral)", "Shockoe Lofts rough-in", "Midlo Kroger restroom remodel")
box[6] = box[13] = box[27] = "K - on call"
box[20] = "D - Patel bath (Sat, cust request)\nK - on call"

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Feb"
thin = Side(style="thin", color="FF404040")
ws.merge_cells("A1:F1")
ws["A1"] = "RIVER CITY PLUMBING     FEBRUARY 2027"
ws["A1"].font = Font(bold=True, size=16)
for i, d in enumerate(["Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]):
    c = ws.cell(2, 1 + i, d)
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center")
    c.fill = PatternFill("solid", fgColor="FFDDEBF7")
row = 3
day = datetime.date(2027, 2, 1)
while day.month == 2:
    if day.weekday() == 6:
        day += datetime.timedelta(1)
        row += 1
        continue
    c = ws.cell(row, 1 + day.weekday(), "%d\n%s" % (day.day, box.get(day.day, "")))
    c.alignment = Alignment(wrap_text=True, vertical="top")
    c.border = Border(left=thin, right=thin, top=thin, bottom=thin)
    if day.weekday() == 5:
        c.fill = PatternFill("solid", fgColor="FFF2F2F2")
    ws.row_dimensions[row].height = 90
    day += datetime.timedelta(1)
ws.cell(row + 2, 1, "D = Dwayne   T = Tasha   M = Miguel   K = Kurt        Sat = on call / customer requests only")
for col in "ABCDEF":
    ws.column_dimensions[col].width = 30
wb.save("Feb 2027 calendar.xlsx")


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
_pin("Feb 2027 calendar.xlsx", "2027-01-29T17:00:00Z")

# Green Country Air (Tulsa) - service call log kept in Excel, one row per call.
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill

def d(n):
    return datetime.datetime(2027, 7, n)
calls = [
    (d(5), "EMERG 9am", "Haskins", "2211 E 31st St", "No cool - 92 in house, elderly", "Jorge", "Complete"),
    (d(5), "EMERG 2pm", "Tulsa Hills Dental", "7518 S Olympia Ave", "RTU down - patients Tue AM", "Jorge", "Complete"),
    (d(6), "8-10", "Mendoza", "4411 S Yale Ave", "No cool", "Jorge", "Scheduled"),
    (d(6), "10-12", "Park", "1809 E 15th St", "Tune-up", "Jorge", "Scheduled"),
    (d(6), "1-3", "Whitfield", "6310 S Lewis Ave", "Frozen coil", "Jorge", "Scheduled"),
    (d(6), "8-10", "Cherry St Bakery", "1536 E 15th St", "Walk-in cooler warm", "Randy", "Scheduled"),
    (d(6), "1-3", "Osage Casino?", "", "quote only - call first", "Randy", "Scheduled"),
    (d(6), "8-10", "Nguyen", "9202 E 61st St", "Thermostat blank", "Keisha", "Scheduled"),
    (d(6), "10-12", "Abernathy", "3117 S Harvard Ave", "Tune-up", "Keisha", "Scheduled"),
    (d(6), "8-10", "Holloway - INSTALL 4T + coil", "12005 S 89th E Ave, Bixby", "Changeout day 1", "Tom", "Scheduled"),
    (d(6), "8-10", "Grayson", "5624 E 38th St", "No cool", "Bryce / Luke", "Cancelled - cust fixed breaker"),
    (d(6), "10-12", "Ramirez", "811 N Main St, Owasso", "Condenser noise", "Bryce / Luke", "Scheduled"),
    (d(6), "1-3", "Lindsey", "1417 S Boston Ave", "Duct leak", "Bryce / Luke", "Scheduled"),
    (d(7), "8-10", "Whitfield", "6310 S Lewis Ave", "Return - coil thawed, recharge", "Jorge", "Scheduled"),
    (d(7), "1-3", "Southern Hills Office Park bldg B", "6440 S Lewis Ave", "PM - 6 RTUs", "Jorge", "Scheduled"),
    (d(7), "10-12", "Pratt", "2718 E 22nd St", "No cool", "Randy", "Scheduled"),
    (d(7), "10-12", "Osei", "9811 E 21st St", "Furnace fan runs nonstop", "Randy", "Scheduled"),
    (d(7), "8-10", "Abernathy", "3117 S Harvard Ave", "Follow-up - cap", "Keisha", "Scheduled"),
    (d(7), "1-3", "Fields", "4507 S Columbia Ave", "No cool", "Keisha", "Scheduled"),
    (d(7), "8-10", "Holloway - INSTALL 4T + coil", "12005 S 89th E Ave, Bixby", "Changeout day 2", "Tom", "Scheduled"),
    (d(7), "8-10", "Ostrander", "302 W Elgin St, Broken Arrow", "No cool", "Bryce / Luke", "Scheduled"),
    (d(7), "1-3", "Cherry St Bakery", "1536 E 15th St", "Walk-in - parts in", "Bryce / Luke", "Scheduled"),
    (d(8), "8-10", "Southern Hills Office Park bldg B", "6440 S Lewis Ave", "PM cont.", "Jorge", "Scheduled"),
    (d(8), "8-10", "Kowalski", "1122 S Delaware Ave", "No cool", "Randy", "Scheduled"),
    (d(8), "1-3", "Tran", "7703 E 71st St", "Tune-up", "Randy", "Scheduled"),
    (d(8), "", "", "", "SICK - called in 6am", "Keisha", ""),
    (d(8), "1-3", "Okafor", "5402 S Sheridan Rd", "No cool", "Keisha", "Scheduled"),
    (d(8), "8-10", "Webster HS - gym", "1919 W 40th St", "Evap cooler start-up", "Tom", "Scheduled"),
    (d(8), "8-10", "Dalton", "6711 E 56th St", "No cool", "Bryce / Luke", "Scheduled"),
    (d(8), "10-12", "Medina", "1501 N Denver Ave", "Tune-up", "Bryce / Luke", "Scheduled"),
    (d(9), "8-10", "Brookside Vet Clinic", "3714 S Peoria Ave", "RTU-2 no cool", "Jorge", "Scheduled"),
    (d(9), "10-12", "Haskins", "2211 E 31st St", "Follow-up from holiday call", "Jorge", "Scheduled"),
    (d(9), "8-10", "Ellison", "2935 E 51st St", "Heat pump", "Randy", "Scheduled"),
    (d(9), "8-10", "Fields", "4507 S Columbia Ave", "Return - contactor", "Keisha", "Scheduled"),
    (d(9), "1-3", "Pierce", "1220 S Utica Ave", "Tune-up", "Keisha", "Scheduled"),
    (d(9), "10-12", "Dalton", "6711 E 56th St", "Return - TXV", "Bryce / Luke", "Scheduled"),
    (d(9), "1-3", "Arvest branch - Cherry St", "1611 E 15th St", "Mini-split not cooling", "", "Scheduled"),
]
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Call Log"
ws.append(["GREEN COUNTRY AIR - SERVICE CALL LOG", "", "", "", "", "", ""])
ws["A1"].font = Font(bold=True, size=13)
ws.append(["7/5/27 = July 4th holiday (observed) - emergencies only, Jorge on call", "", "", "", "", "", ""])
ws.append([])
ws.append(["Date", "Window", "Customer", "Address", "Issue", "Tech", "Status"])
for c in ws[4]:
    c.font = Font(bold=True); c.fill = PatternFill("solid", fgColor="FF70AD47")
for r in calls:
    ws.append(list(r))
    ws.cell(ws.max_row, 1).number_format = "m/d"
    if r[6].startswith("Cancelled"):
        for c in ws[ws.max_row]:
            c.font = Font(color="FF999999", italic=True)
for col, w in zip("ABCDEFG", [7, 7, 32, 28, 32, 12, 28]):
    ws.column_dimensions[col].width = w
ws.auto_filter.ref = "A4:G%d" % ws.max_row
wb.save("Service Call Log - July 2027.xlsx")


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
_pin("Service Call Log - July 2027.xlsx", "2027-07-02T22:00:00Z")

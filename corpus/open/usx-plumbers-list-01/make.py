# San Diego plumbing company - visit export from the field-service app (CSV, English field names, Spanish notes)
import csv

OUT = "visits_export_2026-02-13.csv"
HDR = ["Visit Date", "Start", "End", "Assigned To", "Client", "Property", "Title", "Visit Status", "Instructions"]
P = {
    "hern": ("Hernandez, Maria", "1450 Oleander Ave, Chula Vista, CA 91911"),
    "torres": ("Torres, Daniel", "2100 Camino del Rio N #312, San Diego, CA 92108"),
    "nguyen": ("Nguyen, Thanh", "4431 Mt Abernathy Ave, San Diego, CA 92117"),
    "dental": ("Balboa Dental Group", "7960 Balboa Ave, Suite B, San Diego, CA 92111"),
    "otay": ("Pacific Homes LLC", "Lot 22, 2380 Piper Ranch Rd, San Diego, CA 92154"),
    "cafe": ("Café Amor", "3012 University Ave, San Diego, CA 92104"),
    "smith": ("Smith, Karen", "3840 Park Blvd, San Diego, CA 92103"),
    "shop": ("— INTERNAL —", "Shop, 1750 Main St, San Diego, CA 92113"),
    "ortiz": ("Ortiz, Luis", "8120 Lemon Ave, La Mesa, CA 91941"),
    "lopez": ("Lopez, Rosa", "9310 Mission Gorge Rd, Santee, CA 92071"),
    "alvarez": ("Alvarez, Jorge", "4005 Bonita Rd, Bonita, CA 91902"),
    "whitman": ("Whitman, Greg", "3317 Lowell St, San Diego, CA 92106"),
}
RS, JR, AV, NQ, MD, PG, RE = ("Rogelio Soto", "Jesse Ramírez", "Alex Villalobos", "Nestor Quintero", "Marcos Duarte",
                              "Pablo Gil", "Ray Estrada")
rows = []
def v(date, s, e, who, key, title, status="Scheduled", instr=""):
    c, p = P[key]
    rows.append([date, s, e, who, c, p, title, status, instr])
D = "Feb 16, 2026"
v(D, "7:00 AM", "3:00 PM", f"{RS}, {JR}", "hern", "Repipe - whole house PEX (day 1/3)", instr="Cliente habla español. Perro en el patio.")
v(D, "8:00 AM", "10:00 AM", AV, "torres", "Water heater 50 gal - replace")
v(D, "10:30 AM", "12:00 PM", AV, "nguyen", "Leak under kitchen sink")
v(D, "1:00 PM", "3:00 PM", AV, "dental", "Backflow test + vacuum line")
v(D, "8:00 AM", "4:00 PM", f"{NQ}, {MD}", "otay", "Rough-in plumbing lot 22")
v(D, "8:00 AM", "10:00 AM", PG, "cafe", "Grease trap pump-out")
v(D, "10:30 AM", "12:30 PM", PG, "smith", "Slab leak - locate")
v(D, "7:00 AM", "3:00 PM", RE, "shop", "Truck stock / inventario")
D = "Feb 17, 2026"
v(D, "7:00 AM", "3:00 PM", f"{RS}, {JR}", "hern", "Repipe - whole house PEX (day 2/3)")
v(D, "8:00 AM", "10:00 AM", AV, "ortiz", "Garbage disposal replace")
v(D, "9:00 AM", "11:00 AM", AV, "lopez", "Toilet running / rebuild")
v(D, "8:00 AM", "4:00 PM", f"{NQ}, {MD}", "otay", "Rough-in plumbing lot 22")
v(D, "8:00 AM", "12:00 PM", PG, "smith", "Slab leak - reroute")
v(D, "", "", RE, "shop", "TIME OFF - PTO", "Approved", "vacaciones")
D = "Feb 18, 2026"
v(D, "7:00 AM", "3:00 PM", f"{RS}, {JR}", "hern", "Repipe - whole house PEX (day 3/3)")
v(D, "8:00 AM", "10:00 AM", AV, "nguyen", "Return - check for leak")
v(D, "10:30 AM", "12:00 PM", AV, "torres", "Water heater - city inspection")
v(D, "8:00 AM", "4:00 PM", f"{NQ}, {MD}", "otay", "Rough-in plumbing lot 22")
v(D, "", "", MD, "shop", "TIME OFF - dentist (all day)", "Approved", "dentista todo el día")
v(D, "8:00 AM", "10:00 AM", PG, "cafe", "Return - grease trap check")
v(D, "10:30 AM", "12:30 PM", PG, "dental", "Vacuum line - parts arrived")
v(D, "7:00 AM", "3:00 PM", RE, "shop", "Truck stock / inventario")
D = "Feb 19, 2026"
v(D, "7:00 AM", "12:00 PM", f"{RS}, {JR}", "hern", "Repipe - final inspection 10am")
v(D, "1:00 PM", "3:00 PM", RS, "alvarez", "Sewer camera inspection")
v(D, "8:00 AM", "4:00 PM", f"{NQ}, {MD}", "otay", "Rough-in plumbing lot 22")
v(D, "8:00 AM", "10:00 AM", PG, "lopez", "Toilet rebuild", "Cancelled", "cliente canceló / customer cancelled")
v(D, "10:30 AM", "12:30 PM", PG, "ortiz", "Disposal - follow up")
v(D, "7:00 AM", "3:00 PM", RE, "shop", "Truck stock / inventario")
v(D, "8:00 AM", "11:00 AM", "", "whitman", "Sewer backup - URGENT", "Unassigned", "Necesitamos a alguien / need someone")
D = "Feb 20, 2026"
v(D, "7:00 AM", "3:00 PM", f"{RS}, {JR}", "alvarez", "Sewer line replace")
v(D, "8:00 AM", "10:00 AM", AV, "ortiz", "Final check")
v(D, "10:30 AM", "12:30 PM", AV, "nguyen", "Faucet install")
v(D, "8:00 AM", "4:00 PM", f"{NQ}, {MD}", "otay", "Rough-in plumbing lot 22 - inspection")
v(D, "8:00 AM", "4:00 PM", PG, "dental", "Replace vacuum pump")
v(D, "7:00 AM", "3:00 PM", RE, "shop", "Truck stock / inventario")
with open(OUT, "w", encoding="utf-8", newline="") as f:
    w = csv.writer(f, quoting=csv.QUOTE_MINIMAL, lineterminator="\n")
    w.writerow(HDR)
    w.writerows(rows)

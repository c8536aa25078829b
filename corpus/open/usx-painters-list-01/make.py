# Houston painting company - bilingual job list, downloaded from Google Sheets as CSV
import csv

OUT = "Schedule_Horario - Semana Nov 24.csv"
PATEL = ("Patel residence - exterior", "19 Forest Glen Dr, Kingwood, TX 77339")
THOM = ("Thompson - Heights cabinets", "1123 Arlington St, Houston, TX 77008")
MEMC = ("Memorial City Suites - suite 300", "901 Gessner Rd, Houston, TX 77024")
BROOK = ("Brookside Funeral Home - chapel", "13747 Eastex Fwy, Houston, TX 77039")
SHOP = ("Shop / Taller", "2210 Airline Dr, Houston, TX 77009")
DENT = ("Westheimer Dental - lobby", "2450 Westheimer Rd, Ste 110, Houston, TX 77098")
VAC = ("Vacaciones / PTO", "")

rows = [["Fecha / Date", "Día / Day", "Pintor / Painter", "Trabajo / Job", "Dirección / Address", "Hora / Start", "Notas / Notes"]]
def add(date, day, who, job, hora="", nota=""):
    rows.append([date, day, who, job[0], job[1], hora, nota])

d, w = "11/24/2025", "Lunes / Mon"
add(d, w, "Juan Pérez", PATEL, "7:00", 'Mrs. Patel says "no blue tape on brick"')
add(d, w, "Óscar Delgado", PATEL, "7:00")
add(d, w, "Miguel Ramírez", THOM, "8:00")
add(d, w, "Luis Hernández", MEMC, "6:30", "Entrar por el dock / use loading dock")
add(d, w, "José Luis Garza", MEMC, "6:30")
add(d, w, "Rubén Castillo", BROOK, "7:00", "No ruido durante servicios / quiet during services")
add(d, w, "Adrián Solís", BROOK, "7:00")
add(d, w, "Danny Moreno", SHOP, "7:30", "spray puertas Thompson")
add(d, w, "Pedro Ochoa", VAC, "", "regresa lunes 12/1 / back Mon 12/1")
d, w = "11/25/2025", "Martes / Tue"
add(d, w, "Juan Pérez", PATEL, "7:00")
add(d, w, "Óscar Delgado", PATEL, "7:00", "escalera de 32' / 32' ladder")
add(d, w, "Pedro Ochoa", PATEL, "7:00")
add(d, w, "Mike R.", PATEL, "7:00-11:30", "luego / then Thompson")
add(d, w, "Mike R.", THOM, "12:30")
add(d, w, "Luis Hernández", MEMC, "6:30")
add(d, w, "J.L. Garza", MEMC, "6:30")
add(d, w, "Lone Star Drywall (sub)", MEMC, "9:00", "textura / texture repair")
add(d, w, "Rubén Castillo", BROOK, "7:00")
add(d, w, "Danny Moreno", SHOP, "7:30")
add(d, w, "Pedro Ochoa", VAC, "")
d, w = "11/26/2025", "Miércoles / Wed"
add(d, w, "Juan Pérez", PATEL, "7:00", "terminar / finish - walk-through 2pm w/ Mrs. Patel")
add(d, w, "Óscar Delgado", PATEL, "7:00")
add(d, w, "Miguel Ramírez", THOM, "8:00")
add(d, w, "Luis Hernández", MEMC, "7:00")
add(d, w, "Luis Hernández", BROOK, "7:00")
add(d, w, "J.L. Garza", MEMC, "7:00")
add(d, w, "Rubén Castillo", BROOK, "7:00")
add(d, w, "Adrián Solís", BROOK, "7:00")
add(d, w, "Danny Moreno", THOM, "8:00", "instalar puertas / hang doors")
add(d, w, "TBD / Por asignar", DENT, "5:30 PM", "after hours - clinic closes 5pm")
add(d, w, "Pedro Ochoa", VAC, "")
rows.append(["11/27/2025", "Jueves / Thu", "TODOS / ALL", "THANKSGIVING - cerrado / closed", "", "", ""])
rows.append(["11/28/2025", "Viernes / Fri", "TODOS / ALL", "Día libre / Day off", "", "", "Happy Thanksgiving!"])

with open(OUT, "w", encoding="utf-8", newline="") as f:
    csv.writer(f, lineterminator="\r\n").writerows(rows)

# Exportación del calendario de Outlook (Limpiezas Retiro, Madrid) a CSV: comas, comillas, Windows-1252
OUT = "Calendario Limpiezas Retiro.CSV"
HDR = ["Asunto", "Fecha de comienzo", "Hora de comienzo", "Fecha de finalización", "Hora de finalización", "Todo el día",
       "Aviso activado/desactivado", "Fecha de aviso", "Hora del aviso", "Organizador de la reunión", "Asistentes obligatorios",
       "Asistentes opcionales", "Recursos de la reunión", "Facturación", "Categorías", "Descripción", "Kilometraje",
       "Mostrar hora como", "Prioridad", "Privado", "Sensibilidad", "Ubicación"]
FULL = {"Marisa": "Mª Luisa Sanz Herrero", "Rosi": "Rosa Isabel Gómez Pardo", "Loli": "Dolores Martín Cano",
        "Yésica": "Yésica Romero Díaz", "Tere": "Teresa Vidal Ortega", "": ""}
EV = []
def ev(subject, d1, h1, d2, h2, allday=False, who="", cat="", desc="", loc="", show="2"):
    EV.append([subject, d1, h1, d2, h2, "Verdadero" if allday else "Falso", "Falso", d1, h1 or "0:00:00", "Oficina Limpiezas Retiro",
               FULL.get(who, who), "", "", "", cat, desc, "", show, "Normal", "Falso", "Normal", loc])
ALC = "C/ Alcalá 120, Madrid"
GES = "C/ Goya 15, 2º, Madrid"
ROZ = "C/ Camino de las Matas 4, Las Rozas"
FIS = "C/ Ibiza 40, bajo, Madrid"
IBZ = "C/ Ibiza 8, 5º A, Madrid"
ev("Vacaciones Rosi", "25/03/2024", "0:00:00", "28/03/2024", "0:00:00", True, "Rosi", "Ausencias", "Del lunes 25 al miércoles 27", "", "3")
for d in ("25/03/2024", "26/03/2024", "27/03/2024"):
    ev("Marisa - Comunidad Alcalá 120 (escalera)", d, "8:00:00", d, "11:00:00", who="Marisa", cat="Comunidades", loc=ALC)
    ev("Marisa - Gestoría Ruiz", d, "12:00:00", d, "15:00:00", who="Marisa", cat="Oficinas", loc=GES)
    ev("Yésica - Clínica Fisio Retiro", d, "7:00:00", d, "10:00:00", who="Yésica", cat="Oficinas", loc=FIS)
ev("Loli - Chalet Las Rozas (Sra. Pineda)", "25/03/2024", "9:00:00", "25/03/2024", "14:00:00", who="Loli", cat="Particulares", loc=ROZ)
ev("Yésica - Fin de obra Ibiza 8", "25/03/2024", "10:30:00", "25/03/2024", "14:30:00", who="Yésica", cat="Fin de obra", loc=IBZ, desc="Llevar la rotativa y productos de obra")
ev("Tere - Fin de obra Ibiza 8", "25/03/2024", "9:00:00", "25/03/2024", "14:00:00", who="Tere", cat="Fin de obra", loc=IBZ)
ev("Revisión furgoneta 4432-LKB (taller Hnos. Pozo)", "25/03/2024", "16:00:00", "25/03/2024", "17:00:00", cat="Vehículos")
ev("Loli - Fin de obra Ibiza 8", "26/03/2024", "9:00:00", "26/03/2024", "14:00:00", who="Loli", cat="Fin de obra", loc=IBZ)
ev("Tere - Fin de obra Ibiza 8", "26/03/2024", "9:00:00", "26/03/2024", "14:00:00", who="Tere", cat="Fin de obra", loc=IBZ)
ev("Dentista Marisa", "26/03/2024", "17:00:00", "26/03/2024", "18:00:00", who="Marisa", cat="Ausencias", show="2")
ev("Yésica - Fin de obra Ibiza 8", "27/03/2024", "10:30:00", "27/03/2024", "14:30:00", who="Yésica", cat="Fin de obra", loc=IBZ)
ev("Tere - Fin de obra Ibiza 8", "27/03/2024", "9:00:00", "27/03/2024", "14:00:00", who="Tere", cat="Fin de obra", loc=IBZ, desc="Entrega de llaves al cliente a las 14:00")
ev("SIN ASIGNAR - Chalet Las Rozas (Sra. Pineda)", "27/03/2024", "9:00:00", "27/03/2024", "14:00:00", cat="Particulares", loc=ROZ, desc="Limpieza a fondo antes de Semana Santa - buscar a alguien")
ev("Jueves Santo - festivo (cerrado)", "28/03/2024", "0:00:00", "29/03/2024", "0:00:00", True, cat="Festivos", show="3")
ev("Viernes Santo - festivo (cerrado)", "29/03/2024", "0:00:00", "30/03/2024", "0:00:00", True, cat="Festivos", show="3")

def q(v):
    return '"' + v.replace('"', '""') + '"'
with open(OUT, "w", encoding="cp1252", newline="") as f:
    f.write(",".join(q(h) for h in HDR) + "\r\n")
    for e in EV:
        f.write(",".join(q(v) for v in e) + "\r\n")

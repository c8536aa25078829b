# Exportación de avisos de la aplicación de partes (Fontanería Costa del Sol, Málaga): CSV ; con BOM UTF-8 y coma decimal
OUT = "avisos_semana_37_2025.csv"
JC, FJ, JD = "Vega Núñez, José Carlos", "Díaz Luque, Francisco Javier", "Muñoz Cabello, Juan Diego"
CR, DH = "Reyes Aguilera, Cristóbal", "Heredia Santos, David"
OBRAS = [("Moreno Ruiz, Antonio", "Reforma integral C/ Compás de la Victoria 12", "C/ Compás de la Victoria 12, Málaga"),
         ("Torres Gil, Miguel Ángel", "Reforma integral C/ Compás de la Victoria 12", "C/ Compás de la Victoria 12, Málaga"),
         ("Postigo Jurado, Rafael", "Obra nueva Teatinos – 24 viviendas", "C/ Navarro Ledesma 200, Málaga"),
         ("Campos Rueda, Salvador", "Obra nueva Teatinos – 24 viviendas", "C/ Navarro Ledesma 200, Málaga"),
         ("Ortiz Bravo, Alejandro", "Hotel Pedregalejo – cambio de montantes", "Paseo Marítimo El Pedregal 40, Málaga"),
         ("Navarro Pozo, Manuel Jesús", "Hotel Pedregalejo – cambio de montantes", "Paseo Marítimo El Pedregal 40, Málaga")]
ALM = ("Lozano Vera, Sergio", "Almacén – pedidos y furgonetas", "Polígono Guadalhorce, C/ Diderot 22, Málaga")
A = {  # clientes de avisos
 "lara": ("Sra. Carmen Lara", "C/ Carretería 45, 3º"), "tranca": ("Bar La Tranca", "C/ Carretería 92"),
 "palmeras": ("Comunidad Edif. Las Palmeras", "Av. Juan Sebastián Elcano 90"), "gutierrez": ("Sr. José Gutiérrez", "C/ Victoria 31"),
 "dental": ("Clínica Dental Soho", "C/ Tomás Heredia 18"), "vilchez": ("Sra. Remedios Vílchez", "C/ Cuarteles 60, 7º B"),
 "boliches": ("Restaurante Los Boliches", "C/ Ayala 40"), "rubio": ("Sr. Antonio Rubio", "C/ Mármoles 14"),
 "academia": ("Academia de Inglés Oxford Málaga", "Alameda Principal 21"), "encarna": ("Sra. Encarnación Ruiz", "C/ Eguiluz 5"),
 "farmacia": ("Farmacia Huelin", "C/ Princesa 12"), "pablo": ("Sr. Pablo Fernández", "C/ Ayala 73, 2º"),
 "isabel": ("Sra. Isabel Torres", "C/ Pacífico 19"), "trini": ("Sra. Trinidad Campos", "C/ Héroe de Sostoa 101"),
 "hostal": ("Hostal Plaza de la Merced", "Plaza de la Merced 9"), "castillo": ("Sra. Ana Castillo", "C/ La Unión 33"),
 "colegio": ("Colegio Miramar", "Av. Pintor Sorolla 51"), "dominguez": ("Sr. Luis Domínguez", "C/ Martínez Maldonado 6"),
 "gym": ("Gimnasio Body Teatinos", "Av. Plutarco 44"), "dolores": ("Sra. Dolores Jiménez", "C/ Alcalde Gómez Gómez 3, 4º A"),
}
rows = []
n = [25310]
def av(fecha, hi, hf, who, key, tipo, imp, estado="Asignado"):
    n[0] += 1
    cli, dirc = A[key]
    rows.append([str(n[0]), fecha, hi, hf, who, cli, dirc, tipo, estado, imp])
def urg(fecha, hi, hf, who, key, tipo, imp):
    n[0] += 1
    cli, dirc = A[key]
    rows.append([str(n[0]), fecha, hi, hf, who, "URGENCIA – " + cli, dirc, tipo, "Cerrado", imp])
def obras(fecha):
    for who, obra, dirc in OBRAS + [ALM]:
        rows.append(["", fecha, "08:00", "16:00", who, obra, dirc, "Obra" if who != ALM[0] else "Almacén", "En curso", ""])

L = "08/09/2025"
urg(L, "10:00", "11:30", "Postigo Jurado, Rafael", "palmeras", "Urgencia guardia festivo – rotura tubería", "240,00")
urg(L, "17:00", "18:00", "Postigo Jurado, Rafael", "tranca", "Urgencia guardia festivo – atasco general", "150,00")
M = "09/09/2025"
obras(M)
av(M, "08:00", "10:00", JC, "lara", "Fuga bajo fregadero", "85,00")
av(M, "10:30", "12:30", JC, "tranca", "Desatasco", "120,00")
av(M, "13:00", "14:30", JC, "palmeras", "Revisión grupo de presión", "210,00")
av(M, "08:00", "10:00", FJ, "gutierrez", "Cambio termo 80 L", "395,50")
av(M, "10:30", "12:30", FJ, "dental", "Grifo gabinete 2", "95,00")
av(M, "13:00", "15:00", FJ, "vilchez", "Cisterna WC", "60,00")
av(M, "08:00", "11:00", JD, "boliches", "Separador de grasas", "340,00")
av(M, "11:30", "13:30", JD, "rubio", "Fuga en contador", "110,00")
av(M, "08:00", "10:00", CR, "academia", "Termo aseos", "180,00")
av(M, "10:30", "12:30", CR, "encarna", "Presión baja", "70,00")
av(M, "08:00", "10:00", DH, "farmacia", "Desatasco", "120,00")
av(M, "10:30", "12:30", DH, "pablo", "Instalación lavavajillas", "90,00")
av(M, "10:30", "12:30", DH, "isabel", "Cambio grifo cocina", "65,00", "Cancelado")
X = "10/09/2025"
obras(X)
av(X, "08:00", "10:00", JC, "palmeras", "Cambio válvula", "145,00")
av(X, "10:30", "12:30", JC, "trini", "Fuga ducha", "95,00")
av(X, "11:00", "13:00", JC, "tranca", "Revisión desatasco", "0,00")
av(X, "08:00", "12:00", FJ, "gutierrez", "Terminar termo + caldera", "150,00")
av(X, "12:30", "14:30", FJ, "hostal", "Cisterna habitación 4", "75,00")
av(X, "08:00", "10:00", JD, "boliches", "Revisión separador", "0,00")
av(X, "10:30", "12:30", JD, "castillo", "Fuga radiador", "85,00")
av(X, "08:00", "14:00", CR, "colegio", "Revisión aseos (6 baños)", "480,00")
av(X, "08:00", "10:00", DH, "farmacia", "Revisión", "0,00")
av(X, "10:30", "12:30", DH, "dominguez", "Cambio grifería", "130,00")
J = "11/09/2025"
obras(J)
av(J, "08:00", "10:00", JC, "lara", "Revisión fuga", "0,00")
av(J, "10:30", "12:30", JC, "gym", "Duchas vestuario", "260,00")
av(J, "08:00", "10:00", JD, "rubio", "Revisión contador", "0,00")
av(J, "10:30", "13:00", JD, "hostal", "Bajante patio", "190,00")
av(J, "08:00", "14:00", CR, "colegio", "Revisión aseos (6 baños)", "")
av(J, "08:00", "12:00", DH, "palmeras", "Sustitución bomba", "620,00")
av(J, "09:00", "11:00", "", "dolores", "Fuga en techo (urgente)", "", "Pendiente asignar")
V = "12/09/2025"
obras(V)
rows.append(["", V, "", "", JC, "", "", "VACACIONES", "Aprobado", ""])
av(V, "08:00", "10:00", JC, "academia", "Revisión termo", "0,00")
av(V, "08:00", "10:00", FJ, "rubio", "Cambio contador", "140,00")
av(V, "10:30", "12:30", FJ, "dental", "Revisión gabinete 2", "0,00")
av(V, "08:00", "12:00", JD, "boliches", "Limpieza separador", "340,00", "Aplazado al 15/09")
av(V, "12:30", "14:30", JD, "castillo", "Revisión radiador", "0,00")
av(V, "08:00", "10:00", CR, "farmacia", "Revisión termo", "0,00")
av(V, "10:30", "12:30", CR, "encarna", "Revisión presión", "0,00")
av(V, "08:00", "10:00", DH, "gym", "Revisión duchas", "0,00")
av(V, "10:30", "12:30", DH, "dominguez", "Terminar grifería", "45,00")

HDR = ["Nº aviso", "Fecha", "Hora inicio", "Hora fin", "Fontanero", "Cliente / Obra", "Dirección", "Tipo", "Estado", "Importe estimado (€)"]
with open(OUT, "w", encoding="utf-8-sig", newline="") as f:
    for r in [HDR] + rows:
        f.write(";".join(r) + "\r\n")

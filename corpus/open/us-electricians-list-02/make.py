# Saguaro Electric - crew assignments kept in a shared Google Sheet, downloaded as CSV.
import csv

A118 = ("25-118", "Desert Ridge Apts Bldg C", "21001 N Tatum Blvd, Phoenix, AZ 85050")
A121 = ("25-121", "Costco Chandler - lighting retrofit", "2887 S Alma School Rd, Chandler, AZ 85286")
A104 = ("25-104", "Ortiz Residence - 200A panel upgrade", "1456 E Harmony Ave, Mesa, AZ 85204")
A130 = ("25-130", "Sonoran Grill TI", "7014 E Camelback Rd, Scottsdale, AZ 85251")
A133 = ("25-133", "Whitfield pool equip. circuit", "5402 E Lincoln Dr, Paradise Valley, AZ 85253")
A134 = ("25-134", "Tempe Marketplace EV chargers - site walk", "2000 E Rio Salado Pkwy, Tempe, AZ 85281")
FRYS = ("SVC", "Service call - Fry's #62 GFCI tripping", "4724 N 20th St, Phoenix, AZ 85016")
GUTI = ("SVC", "Service call - Gutierrez, no power to garage", "3318 W Cactus Rd, Phoenix, AZ 85029")
NONE = ("", "", "")

def r(date, day, tech, start, job, notes=""):
    return [date, day, tech, start, job[0], job[1], job[2], notes]

rows = [["Date", "Day", "Tech", "Start", "Job #", "Customer / Job", "Address", "Notes"]]
d, w = "4/7/2025", "Mon"
rows += [
    r(d, w, "Lee, John", "6:00", A118, "lead"),
    r(d, w, "Begay, Darren", "6:00", A118),
    r(d, w, "Foster, Kyle", "6:00", A118, "apprentice"),
    r(d, w, "Alvarez, Ray", "6:30", A121, "lead"),
    r(d, w, "Romero, Ana", "6:30", A121),
    r(d, w, "Nguyen, Tim", "7:00", A104, "AM - demo old panel"),
    r(d, w, "Nguyen, Tim", "12:30", FRYS, "PM"),
    r(d, w, "Price, Wes", "7:00", A130),
    r(d, w, "Holt, Brandon", "7:00", A130),
]
d, w = "4/8/2025", "Tue"
rows += [
    r(d, w, "Lee, John", "6:00", A118),
    r(d, w, "Begay, Darren", "6:00", A118),
    r(d, w, "Foster, Kyle", "6:00", A118),
    r(d, w, "Alvarez, Ray", "6:30", A121),
    r(d, w, "Romero, Ana", "6:30", A121),
    r(d, w, "Nguyen, Tim", "7:00", A104, "set new panel, SRP cut-in 9am"),
    r(d, w, "Price, Wes", "7:00", A130),
    r(d, w, "Holt, Brandon", "7:00", A130),
    r(d, w, "Nguyen, Tim", "7:00", A130, "help Wes w/ kitchen circuits"),
]
d, w = "4/9/2025", "Wed"
rows += [
    r(d, w, "Lee, John", "6:00", A118),
    r(d, w, "Begay, Darren", "6:00", A118),
    r(d, w, "Foster, Kyle", "6:00", A118),
    r(d, w, "Alvarez, Ray", "6:30", A121),
    r(d, w, "Romero, Ana", "", NONE, "PTO"),
    r(d, w, "Nguyen, Tim", "7:00", A104, "final + city inspection"),
    r(d, w, "Price, Wes", "7:00", A130),
    r(d, w, "Holt, Brandon", "7:00", A130),
]
d, w = "4/10/2025", "Thu"
rows += [
    r(d, w, "Lee, John", "6:00", A118),
    r(d, w, "Begay, Darren", "6:00", A118),
    r(d, w, "Foster, Kyle", "", ("", "Training - OSHA 30 @ AGC office (all day)", "1825 W Adams St, Phoenix, AZ 85007"), ""),
    r(d, w, "Alvarez, Ray", "6:30", A121),
    r(d, w, "Romero, Ana", "6:30", A121),
    r(d, w, "Nguyen, Tim", "7:00", GUTI),
    r(d, w, "Nguyen, Tim", "11:00", A118, "after service call"),
    r(d, w, "Price, Wes", "7:00", A130),
    r(d, w, "Holt, Brandon", "7:00", A133, "CXL - homeowner rescheduled to next wk"),
]
d, w = "4/11/2025", "Fri"
rows += [
    r(d, w, "Lee, John", "6:00", A118),
    r(d, w, "Begay, Darren", "6:00", A118),
    r(d, w, "Foster, Kyle", "6:00", A118),
    r(d, w, "Alvarez, Ray", "6:30", A121),
    r(d, w, "Romero, Ana", "6:30", A121),
    r(d, w, "Nguyen, Tim", "7:00", A130),
    r(d, w, "Holt, Brandon", "7:00", A130),
    r(d, w, "TBD", "8:00", A134, "need someone w/ EVSE cert"),
]

with open("Crew Assignments - Week 15.csv", "w", newline="", encoding="utf-8") as f:
    csv.writer(f, lineterminator="\r\n").writerows(rows)

// Rows of the material law files (".MAT"): every law file the repository ships, and a structural
// steel law with its thickness table as the handbook's steel laws hold one (the steel dialog's
// table, in m and kN/m2 in memory, in mm and MPa in the file). Each file is read by the law
// reader of the section object (TMateriales::LeeMaterial) and by the procedural reader of the
// older programs (lee_material_procedural), and written back by TMateriales::EscribeMaterial.

#include <string>
#include <vector>

#include "formatos/tests/ayuda_ida_vuelta.hpp"
#include "section/materiales.hpp"

namespace ida_vuelta {

namespace {

// The law a reading left, which the writer writes back.
TMateriales LeyesLeidas;

std::string nombre_ley(const std::string& archivo) {
  return sin_extension(nombre_de_archivo(archivo));
}

// The fields of a law, each named by its kind first and `lector` last. The procedural reader
// (`completa` false) reads neither the thickness table nor the specific weight.
void campos_ley(Campos& c, const ecuacion_constitutiva& ley, const std::string& lector,
                bool completa) {
  anade_texto(c, "nombre" + lector, ley.nombre);
  anade(c, "módulo" + lector, ley.modulo);
  const auto rama = [&](const std::string& r, int puntos, bool rotura, const auto& tensiones,
                        const auto& deformaciones) {
    anade(c, "puntos " + r + lector, puntos);
    anade(c, "rotura " + r + lector, rotura);
    for (int i = 0; i < puntos; ++i) {
      anade(c, "tensión " + r + " " + std::to_string(i) + lector, tensiones[i]);
      anade(c, "deformación " + r + " " + std::to_string(i) + lector, deformaciones[i]);
    }
  };
  rama("compresión", ley.num_puntos_compresion, ley.rotura_compresion, ley.tensiones_compresion,
       ley.deformaciones_compresion);
  rama("tracción", ley.num_puntos_traccion, ley.rotura_traccion, ley.tensiones_traccion,
       ley.deformaciones_traccion);
  anade(c, "resistencia" + lector, ley.resistencia);
  anade(c, "coeficiente auxiliar" + lector, ley.coef_auxiliar);
  anade(c, "coeficiente parcial" + lector, ley.coef_parcial);
  if (!completa) return;
  anade(c, "peso específico" + lector, ley.peso_especifico);
  anade(c, "escalones" + lector, ley.tabla_espesores.longitud());
  for (int i = 0; i < ley.tabla_espesores.longitud(); ++i) {
    anade(c, "espesor escalón " + std::to_string(i + 1) + lector, ley.tabla_espesores[i]);
    anade(c, "resistencia escalón " + std::to_string(i + 1) + lector,
          ley.tabla_resistencias[i]);
  }
}

const std::string kLectorAnteriorLey = " (lector de los programas anteriores)";

Campos lee_ley(const std::string& archivo) {
  LeyesLeidas = TMateriales();
  LeyesLeidas.carpeta = carpeta_de_archivo(archivo);
  LeyesLeidas.leyes[1].nombre = nombre_ley(archivo);
  LeyesLeidas.LeeMaterial(1);
  Campos c;
  campos_ley(c, LeyesLeidas.leyes[1], "", true);
  ecuacion_constitutiva anterior;
  anterior.nombre = nombre_ley(archivo);
  lee_material_procedural(carpeta_de_archivo(archivo), nombre_de_archivo(archivo), anterior);
  campos_ley(c, anterior, kLectorAnteriorLey, false);
  return c;
}

void escribe_ley(const std::string& archivo) {
  LeyesLeidas.carpeta = carpeta_de_archivo(archivo);
  LeyesLeidas.EscribeMaterial(1);
}

// A structural steel S 355 as the steel dialog makes it (E = 200 GPa, fyd = 355 / 1.05 MPa,
// elastic-plastic to 5 %), with the thickness steps of its grade: up to 16 mm 355 MPa, to 40 mm
// 345 MPa, to 63 mm 335 MPa.
ecuacion_constitutiva ley_acero_con_tabla() {
  TMateriales m;
  m.leyes[1].nombre = "SS-S-355-J2-YP";
  m.DefineAceroArmaduraFy(1, 200000.0, 355.0 / 1.05, 1.0, 50.0, 50.0, 1.05);
  ecuacion_constitutiva& ley = m.leyes[1];
  ley.coef_auxiliar = 1.0;
  ley.peso_especifico = 78.5;
  ley.tabla_espesores = {0.016, 0.040, 0.063};
  ley.tabla_resistencias = {355000.0, 345000.0, 335000.0};
  return ley;
}

void produce_ley_acero(const std::string& archivo) {
  TMateriales m;
  m.carpeta = carpeta_de_archivo(archivo);
  m.leyes[1] = ley_acero_con_tabla();
  m.EscribeMaterial(1);
}

Campos esperado_ley_acero() {
  Campos c;
  const ecuacion_constitutiva ley = ley_acero_con_tabla();
  campos_ley(c, ley, "", true);
  campos_ley(c, ley, kLectorAnteriorLey, false);
  return c;
}

// The writer's decimals (section/materiales.hpp): a value with more is cut by the first write.
// The steps of the table are held to 0.005 mm and 0.005 MPa.
const std::vector<Tolerancia> kToleranciasLey = {
    {"módulo", 0.0005, "3 decimales (kN/m2)"},
    {"tensión ", 0.0005, "3 decimales (kN/m2)"},
    {"deformación ", 5e-7, "6 decimales"},
    {"resistencia", 0.0005, "3 decimales (kN/m2)"},
    {"coeficiente ", 0.0005, "3 decimales"},
    {"peso ", 0.0005, "3 decimales (kN/m3)"},
    {"espesor escalón ", 0.005 / 1000.0, "2 decimales en mm"},
    {"resistencia escalón ", 0.005 * 1000.0, "2 decimales en MPa"},
};

std::vector<Fila> filas_materiales() {
  std::vector<Fila> filas;
  for (const std::string& ruta : archivos_de_datos(".MAT"))
    filas.push_back(Fila{.nombre = nombre_fila_de_ruta(ruta.substr(ruta.find('/') + 1)),
                         .clase = "ley de material (.MAT) " + ruta,
                         .archivo = ruta.substr(ruta.find_last_of('/') + 1),
                         .origen = ruta,
                         .lee = lee_ley,
                         .escribe = escribe_ley});
  filas.push_back(Fila{.nombre = "LeyAceroConTablaDeEspesores",
                       .clase = "ley de acero estructural con su tabla de espesores (.MAT)",
                       .archivo = "SS-S-355-J2-YP.MAT",
                       .produce = produce_ley_acero,
                       .lee = lee_ley,
                       .escribe = escribe_ley,
                       .esperado = esperado_ley_acero,
                       .tolerancias = kToleranciasLey});
  return filas;
}

const RegistroFilasIdaVuelta registro_filas_materiales(filas_materiales());

}  // namespace

}  // namespace ida_vuelta

// Rows of the composite bridge's files: the composite-section blocks (*SEC_MIX_<n>) that the
// effective-section files repeat, the frame program's result tables as the summing window writes
// them, and the summing window's set-up file.

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/escritura_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/suma_tablas_km.hpp"
#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"

namespace ida_vuelta {

namespace {

// ---- Composite sections

// The sections of the last reading, by their block number.
std::vector<std::pair<int, seccion_mixta>> SeccionesMixtasLeidas;

// A part's fields, each named by the part's kind first (so that a tolerance of the format names
// the kind's fields), then the field, the section and the part.
void campos_parte_mixta(Campos& c, int seccion, int i, const parte_mixta& p) {
  const std::string donde =
      " (sección " + std::to_string(seccion) + ", parte " + std::to_string(i) + ")";
  const auto n = [&](const char* campo) { return p.tipo + " " + campo + donde; };
  anade_texto(c, "tipo" + donde, p.tipo);
  anade(c, n("resistencia"), p.resistencia);
  anade(c, n("módulo"), p.modulo);
  anade(c, n("gamma"), p.gamma);
  anade(c, n("espesor"), p.espesor);
  anade(c, n("ancho"), p.ancho);
  anade(c, n("b1"), p.b1);
  anade(c, n("b2"), p.b2);
  anade(c, n("b3"), p.b3);
  anade(c, n("b4"), p.b4);
  anade(c, n("altura"), p.altura);
  anade(c, n("e1"), p.e1);
  anade(c, n("e2"), p.e2);
  anade(c, n("e3"), p.e3);
  anade(c, n("cota"), p.cota);
  anade(c, n("clase"), p.clase);
  anade(c, n("abolladura"), static_cast<double>(p.caso_abolladura));
  anade(c, n("valor adicional"), p.valor_adicional);
  anade(c, n("ángulo"), p.angulo);
  anade(c, n("límite tracción"), p.deformacion_limite_traccion);
  anade(c, n("límite compresión"), p.deformacion_limite_compresion);
  anade_texto(c, n("rigidez"), p.rigidez);
  anade(c, n("desplazamiento"), p.desplazamiento);
  anade_texto(c, n("perfil"), p.nombre_perfil);
}

// Every block *SEC_MIX_<n> of the file, in file order, with every field its reader fills.
Campos lee_secciones_mixtas(const std::string& archivo) {
  SeccionesMixtasLeidas.clear();
  std::vector<int> numeros;
  {
    TArchivoTexto f;
    f.asigna(archivo);
    if (!f.abre_lectura()) return {};
    while (!f.fin_archivo()) {
      const std::string l = f.lee_linea();
      if (l.rfind("*SEC_MIX_", 0) == 0) numeros.push_back(std::stoi(l.substr(9)));
    }
  }
  Campos c;
  for (int n : numeros) {
    seccion_mixta s;
    lee_seccion_mixta_tipo(archivo, s, n);
    const std::string ns = "sección " + std::to_string(n) + " ";
    anade(c, ns + "partes", s.n_partes);
    anade(c, ns + "almas", s.n_almas);
    for (int i = 1; i <= s.n_partes; ++i) campos_parte_mixta(c, n, i, s.partes[i]);
    SeccionesMixtasLeidas.emplace_back(n, s);
  }
  return c;
}

// The sections read, as the effective-section files hold them: each block numbered as it was
// read (span 1, position n).
void escribe_secciones_mixtas(const std::string& archivo) {
  TArchivoTexto f;
  f.asigna(archivo);
  ASSERT_TRUE(f.crea()) << archivo;
  for (const auto& [n, s] : SeccionesMixtasLeidas) escribe_seccion_mixta(f, s, 1, n);
  f.cierra();
}

void reinicia_secciones_mixtas() {
  reinicia_modelo_tablero();
  // The rolled profiles of "PR" parts come from the program folder's table.
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  DivisionesVano = 100;
  FyAcero = 3600;
  GammaAcero = 1.1;
  ModuloAcero = 2.1e6;
  FckHormigon = 350;
  GammaHormigon = 1.5;
  FykArmadura = 5100;
  GammaArmadura = 1.15;
}

// The format's fixed decimals (escritura_seccion_mixta.hpp): a plate's b/e, depth, angle (in
// degrees), top and offset with 2 (its horizontal width is b/e over the cosine); a slab's widths,
// depths, top and offset with 1; a layer's bar area with 2, its bar count and top with 1 (cm,
// cm2). A profile's count is written with the digits it needs.
const std::vector<Tolerancia> kToleranciasMixta = {
    {"AE espesor", 0.005, "(7, 2)"},     {"AE altura", 0.005, "(7, 2)"},
    {"AE cota", 0.005, "(7, 2)"},        {"AE desplazamiento", 0.005, "(7, 2)"},
    {"AE ángulo", 0.005 * 3.14159265358979 / 180.0 + 1e-12, "grados (7, 2)"},
    {"AE ancho", 0.01, "b/e (7, 2) entre el coseno"},
    {"HO ", 0.05, "(7, 1)"},
    {"RP ancho", 0.005, "área (7, 2)"}, {"RP altura", 0.05, "número de barras (7, 1)"},
    {"RP cota", 0.05, "(7, 1)"},
};

// ---- Result tables of the frame program, as the summing window writes them

std::string TablaLeida;  // the folder (with its "\") and name of the table last read
constexpr int kCabeceraTablaG = 12;

// The table as the summing reads it: its heading lines, then each body line a remark (text) or
// its blank-separated fields (identifiers and values).
Campos lee_tabla_km(const std::string& archivo) {
  TablaLeida = archivo;
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) return {};
  Campos c;
  for (int l = 1; l <= kCabeceraTablaG; ++l)
    anade_texto(c, "cabecera " + std::to_string(l), f.lee_linea());
  for (int l = 1; !f.fin_archivo(); ++l) {
    const std::string linea = f.lee_linea();
    int n = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    const std::string nl = "línea " + std::to_string(l) + " ";
    if (n >= 1 && campos[1][0] == '.') {
      anade_texto(c, nl + "nota", linea);
      continue;
    }
    for (int k = 1; k <= n; ++k) anade(c, nl + "campo " + std::to_string(k), std::stod(campos[k]));
  }
  return c;
}

// The table last read, summed alone ("Nada" for files 2 to 5) into the folder of `archivo`.
void escribe_tabla_km(const std::string& archivo) {
  using namespace bridges::composite;
  const auto corte = [](const std::string& ruta) { return ruta.find_last_of('\\') + 1; };
  CarpetasSuma carpetas;
  carpetas[0] = TablaLeida.substr(0, corte(TablaLeida));
  carpetas[5] = archivo.substr(0, corte(archivo));
  const OperadoresSuma nada{OperadorSuma::Nada, OperadorSuma::Nada, OperadorSuma::Nada,
                            OperadorSuma::Nada};
  ASSERT_TRUE(suma_tablas_km(carpetas, nada, {archivo.substr(corte(archivo))}));
}

// ---- The summing window's set-up file

bridges::composite::AjusteSumaKm AjusteSumaLeido;

Campos campos_ajuste_suma(const bridges::composite::AjusteSumaKm& a) {
  Campos c;
  for (std::size_t i = 0; i < a.carpetas.size(); ++i)
    anade_texto(c, "carpeta " + std::to_string(i), a.carpetas[i]);
  for (std::size_t i = 0; i < a.nombres.size(); ++i)
    anade_texto(c, "tabla " + std::to_string(i + 1), a.nombres[i]);
  for (std::size_t i = 0; i < a.operadores.size(); ++i)
    anade(c, "operador " + std::to_string(i + 2), a.operadores[i]);
  return c;
}

Campos lee_ajuste_suma(const std::string& archivo) {
  AjusteSumaLeido = {};
  if (!bridges::composite::lee_ajuste_suma_km(archivo, AjusteSumaLeido)) return {};
  return campos_ajuste_suma(AjusteSumaLeido);
}

// A set-up as the window keeps one: the example's two phases summed into a folder whose name has
// blanks and accents, three tables, files 2 and 3 used.
bridges::composite::AjusteSumaKm ajuste_suma_ejemplo() {
  bridges::composite::AjusteSumaKm a;
  a.carpetas = {"C:\\Obras\\Viga mixta\\fase1.$KM\\", "C:\\Obras\\Viga mixta\\fase2.$KM\\",
                "D:\\Fases añadidas\\fase3.$KM\\", "", "", "C:\\Obras\\Viga mixta\\Suma\\"};
  a.nombres = {"!GSVPP.002", "!GSVCP.002", "!QDESP.004"};
  a.operadores = {1, 2, 0, 0};
  return a;
}

const RegistroFilasIdaVuelta registro_filas_puentes({
    Fila{.nombre = "SeccionesMixtas",
         .clase = "secciones mixtas (*SEC_MIX_ del .CPA y de los .MIX)",
         .archivo = "obra.CPA",
         .origen = "data/ejemplos/zevu/obra.CPA",
         .lee = lee_secciones_mixtas,
         .escribe = escribe_secciones_mixtas,
         .tolerancias = kToleranciasMixta,
         .reinicia = reinicia_secciones_mixtas},
    Fila{.nombre = "SeccionesMixtasTodasLasPartes",
         .clase = "secciones mixtas con almas y cada clase de parte",
         .archivo = "partes.CPA",
         .origen = "formatos/tests/data/partes.CPA",
         .lee = lee_secciones_mixtas,
         .escribe = escribe_secciones_mixtas,
         .tolerancias = kToleranciasMixta,
         .reinicia = reinicia_secciones_mixtas},
    Fila{.nombre = "TablaResultadosKalmor",
         .clase = "tabla de resultados del programa de barras, sumada",
         .archivo = "!GSVPP.002",
         .origen = "data/ejemplos/suma-km2/fase1.$KM/!GSVPP.002",
         .lee = lee_tabla_km,
         .escribe = escribe_tabla_km},
    Fila{.nombre = "AjusteSuma",
         .clase = "ajuste de la ventana de suma de tablas (.sum<familia>)",
         .archivo = "obra.sumGenerales",
         .produce = [](const std::string& a) {
           bridges::composite::escribe_ajuste_suma_km(a, ajuste_suma_ejemplo());
         },
         .lee = lee_ajuste_suma,
         .escribe = [](const std::string& a) {
           bridges::composite::escribe_ajuste_suma_km(a, AjusteSumaLeido);
         },
         .esperado = [] { return campos_ajuste_suma(ajuste_suma_ejemplo()); }},
});

}  // namespace

}  // namespace ida_vuelta

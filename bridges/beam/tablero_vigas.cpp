// The precast-beam deck model: reading the deck and computing its bearings.

#include "bridges/beam/tablero_vigas.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "bridges/beam/bordes_tablero.hpp"
#include "bridges/beam/lectores_vigas.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "geometry/ejes_planta.hpp"

namespace bridges::beam {

namespace {

const std::string kLogZir = "ZIR.LOG";
const std::string kCabeceraSecciones = "[SITUACION SECCION DE VIGAS m]";
constexpr double kPi = 3.14159265358979323846;
// Level differences up to this value count as level in both slope functions, which then return
// exactly 0.
constexpr double kToleranciaCotas = 1e-5;

std::string num(long long n) { return entero_a_texto(n); }

// The next line of `f` and its blank-separated fields.
std::string lee_campos(TArchivoTexto& f, int& n, TCampos& campos) {
  // The raw line is returned so that error messages can quote it. `n` and `campos` are overwritten
  // on each call, so values from the line before must be used first. The fields count from 1.
  std::string linea = f.lee_linea();
  separa_campos(linea, ' ', n, campos);
  return linea;
}

// Only the first letter of the type decides, in either case.
bool es_cajon(const std::string& tipo) { return empieza_por_letra(tipo, 'C', 'c'); }

double distancia_planta(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

std::string nombre_viga(int vano, int viga, int apoyo) {
  return "vano " + num(vano) + ", viga " + num(viga) + ", apoyo " + num(apoyo);
}

// A beam section object with the project's folders.
void prepara_seccion(TViga& v) {
  // An existing section object is kept, so this can be called before each use. CarpetaProyecto
  // must already end in a separator, because the folder names are joined to it as they are.
  if (v.Seccion) return;
  v.Seccion = std::make_unique<TSeccion>();
  v.Seccion->materiales.archivo_log = "RUd.LOG";
  v.Seccion->carpeta_seccion = CarpetaProyecto + "SECCIONES\\";
  v.Seccion->materiales.carpeta = CarpetaProyecto + "MATERIALES\\";
}

}  // namespace

TViga::TViga() = default;

// The slab is created with the deck, so the methods below use *Losa without a null check.
TTablero::TTablero() : Archivo(ArchivoDatos), Base(BaseObra), Losa(std::make_unique<TLosaV>()) {}

// Spans and beams count from 1. The limits are tested before the pointer, so the array is not read
// outside its bounds, and a beam not yet created gives an error in place of a null reference.
TViga& TTablero::Viga(int vano, int viga) {
  if (vano < 1 || vano > kMaxVanosTablero || viga < 1 || viga > kMaxVigasVano ||
      Vigas[vano][viga] == nullptr)
    throw ErrorCalculo("No existe la viga " + std::to_string(viga) + " del vano " +
                       std::to_string(vano));
  return *Vigas[vano][viga];
}

void TTablero::LeeTipoViga() { lee_tipo_viga(Archivo, FlagPOS, FlagCAT); }

void TTablero::LeeMateriales() {
  LecturaArchivo l(Archivo);
  cabecera("**MATERIALES", l.f, kLogZir);
  TArchivoTexto& f = l.f;
  // The order of the reads is the layout of the block: three values on the first line, one on the
  // second, two on the third, one on the fourth and three on the fifth. On that last line index 9
  // comes before 7 and 8, so sorting these statements by index would mix up the values.
  auto& m = ValoresMateriales;
  bool error = false;
  try {
    m[0] = f.lee_real();
    m[1] = f.lee_real();
    m[2] = f.lee_real();
    f.salta_linea();
    m[3] = f.lee_real();
    f.salta_linea();
    m[4] = f.lee_real();
    m[5] = f.lee_real();
    f.salta_linea();
    m[6] = f.lee_real();
    f.salta_linea();
    m[9] = f.lee_real();
    m[7] = f.lee_real();
    m[8] = f.lee_real();
    f.salta_linea();
  } catch (const ErrorES&) {
    error = true;  // reported below as this block's read error
  }
  // A failure can come as an exception or as a pending status code; both end in the same message.
  if (resultado_es() != 0) error = true;
  if (error) detiene_con_mensaje("ERROR leyendo datos en **MATERIALES");
  // This entry is a constant and not a value of the block, so it is set after the reads have
  // succeeded.
  m[10] = 21000000.0;
  Losa->MaterialLosa = m[2] / 10.0;
}

void lee_apoyo_definitivo(TApoyo& a, int vano, int apoyo) {
  LecturaArchivo l(ArchivoDatos);
  cabecera("**APOYOS_DEFINITIVOS", l.f, kLogZir);
  // The block has two lines for each span, start and then end: span 3, bearing 2 skips 2 * 2 + 1 =
  // 5 lines and reads the sixth.
  const int saltos = 2 * (vano - 1) + (apoyo == 2 ? 1 : 0);
  l.f.salta_lineas(saltos);
  int n = 0;
  TCampos c;
  lee_campos(l.f, n, c);
  const std::string fin = " en **APOYOS_DEFINITIVOS. Vano: " + num(vano) + " Apoyo: " + num(apoyo);
  int tipo = 0;
  lee_entero(c[1], tipo, "Error al leer el tipo de neopreno inicial" + fin);
  a.Tipo = tipo;
  lee_real(c[2], a.AlturaBruta, "Error al leer la altura bruta del neopreno inicial" + fin);
  lee_real(c[3], a.DimLongitudinal,
           "Error al leer la dimensión longitudinal del neopreno inicial" + fin);
  lee_real(c[4], a.DimTransversal,
           "Error al leer la dimensión transversal del neopreno inicial" + fin);
  lee_real(c[5], a.AlturaNeta, "Error al leer la altura neta del neopreno inicial" + fin);
  // These four are fixed lengths in metres, while the block gives the bearing's height and length
  // in millimetres; CalculaApoyos divides those by 1000 before adding them to these.
  a.AsientoInferior = 0.03;
  a.AsientoSuperior = 0.03;
  a.Margen = 0.05;
  a.MargenBorde = 0.05;
}

// The slope is signed from start to end: a rise of 0.60 over 30 m in plan gives 0.02. The level
// test comes first, so a beam with level ends returns 0 without its plan length being looked at.
double calcula_pendiente_viga(const TViga& viga) {
  const double dz = viga.PuntoFin.z - viga.PuntoInicio.z;
  if (std::fabs(dz) <= kToleranciaCotas) return 0.0;
  const double d =
      distancia_planta(viga.PuntoInicio.x, viga.PuntoInicio.y, viga.PuntoFin.x, viga.PuntoFin.y);
  if (d == 0.0) throw ErrorCalculo("Los extremos de la viga coinciden en planta");
  return dz / d;
}

double calcula_pendiente_transversal_losa(const TLosaV& losa, int seccion) {
  // The test for values below 1 comes first so that a negative index is not cast to a huge
  // unsigned one. Entry 0 of these arrays is not a valid section.
  if (seccion < 1 || static_cast<size_t>(seccion) >= losa.BordeIzquierdoEsviado.size() ||
      static_cast<size_t>(seccion) >= losa.BordeDerechoEsviado.size() ||
      static_cast<size_t>(seccion) >= losa.AnchoEsviado.size())
    throw ErrorRango("No existe la sección de replanteo " + num(seccion) + " de la losa");
  // Positive when the left edge is higher: edges at 100.20 and 100.00 over a skew width of 10 m
  // give 0.02.
  const double dz = losa.BordeIzquierdoEsviado[seccion].z - losa.BordeDerechoEsviado[seccion].z;
  if (std::fabs(dz) <= kToleranciaCotas) return 0.0;
  const double ancho = losa.AnchoEsviado[seccion];
  if (ancho == 0.0)
    throw ErrorCalculo("Ancho esviado nulo en la sección de replanteo " + num(seccion));
  return dz / ancho;
}

// Needs the beam end points, the type and bearing separation of each beam, the bearing data, the
// slab edges and the plan setting-out, so LeeDatosTablero calls it after all of these are read.
// For each support it builds the support line, crosses it with both bearing lines of each beam,
// and works out the levels from the longitudinal and transverse slopes.
void TTablero::CalculaApoyos() {
  TLosaV& losa = *Losa;
  auto eje_apoyo = std::make_unique<eje_planta>();
  auto eje_viga = std::make_unique<eje_planta>();
  for (int i = 1; i <= NumVanos; ++i) {
    for (int apoyo = 1; apoyo <= 2; ++apoyo) {
      const bool inicio = apoyo == 1;
      // With 10 divisions, span 2 starts at section 11 and ends at section 21. Section 11 is also
      // the end of span 1, so neighbouring spans share the section at their common support.
      const int s0 = (inicio ? i - 1 : i) * DivisionesVano + 1;
      if (s0 >= static_cast<int>(losa.Orientacion.size()) ||
          s0 >= static_cast<int>(losa.AnchoEsviado.size()) ||
          s0 >= static_cast<int>(losa.BordeIzquierdoEsviado.size()) ||
          s0 >= static_cast<int>(losa.BordeDerechoEsviado.size()))
        throw ErrorRango("No existe la sección de replanteo " + num(s0) + " de la losa");
      // The first beam's end point fixes the support line for the whole span; the other beams are
      // crossed with that same line.
      const TViga& primera = Viga(i, 1);
      const TCoordenadaR& p1 = inicio ? primera.PuntoInicio : primera.PuntoFin;
      genera_eje_auxiliar_azimut(*eje_apoyo, p1.x, p1.y, losa.Orientacion[s0], 200.0);

      for (int j = 1; j <= VigasPorVano[i]; ++j) {
        TViga& v = Viga(i, j);
        const std::string donde = nombre_viga(i, j, apoyo);
        // Stops before an axis of no length is built. It also means that the plan distance in
        // calcula_pendiente_viga is not zero for this beam, and the message names the beam.
        if (v.PuntoInicio.x == v.PuntoFin.x && v.PuntoInicio.y == v.PuntoFin.y)
          detiene_con_mensaje("Los extremos de la viga coinciden en planta: " + donde);
        genera_eje_auxiliar(*eje_viga, v.PuntoInicio.x, v.PuntoInicio.y, v.PuntoFin.x, v.PuntoFin.y,
                            100.0);

        // Bearing points: on the support line, each half the separation off the
        // beam's axis.
        std::array<double, 2> x{}, y{};  // [0] right, [1] left
        for (int lado = 0; lado < 2; ++lado) {
          // A separation of 0.80 m gives offsets of 0.40 for the right bearing and -0.40 for the
          // left. The support line itself has offset 0.
          const double d = (lado == 0 ? 0.5 : -0.5) * v.SeparacionApoyos;
          double pk_a = 0, pk_b = 0, xa = 0, ya = 0, xb = 0, yb = 0, az_a = 0, az_b = 0;
          bool encontrado = false;
          calcula_interseccion_ejes(*eje_apoyo, *eje_viga, 0.0, d, pk_a, pk_b, xa, ya, xb, yb, az_a,
                                    az_b, encontrado);
          if (!encontrado)
            detiene_con_mensaje(
                "No se encontró la intersección de la línea de "
                "apoyo con la viga: " +
                donde);
          x[lado] = xa;
          y[lado] = ya;
        }

        const double zi = losa.BordeIzquierdoEsviado[s0].z;
        const double zd = losa.BordeDerechoEsviado[s0].z;
        // calcula_pendiente_transversal_losa returns 0 for level edges without looking at the
        // width, so a zero width is caught here for them too.
        if (losa.AnchoEsviado[s0] == 0.0)
          detiene_con_mensaje("Ancho esviado nulo en la sección de replanteo " + num(s0) + ": " +
                              donde);
        const double gl = calcula_pendiente_viga(v);
        const double gt = calcula_pendiente_transversal_losa(losa, s0);

        const TApoyo& ap = inicio ? v.ApoyoInicio : v.ApoyoFin;
        const TCoordenadaR& p = inicio ? v.PuntoInicio : v.PuntoFin;
        // The lever arm is half the bearing length plus the edge margin, in metres: 300 mm and
        // 0.05 m give 0.15 + 0.05 = 0.20.
        const double brazo = ap.DimLongitudinal / 2.0 / 1000.0 + ap.MargenBorde;
        // The lengthwise slope enters by its size, so A lowers the bearing whichever way the beam
        // falls: 0.02 * 0.20 = 0.004.
        const double A = std::fabs(gl) * brazo;
        // D is the change in level across the beam from its end point to the left bearing, and the
        // same amount is used for the right one: 0.02 * 0.40 = 0.008. It turns negative when the
        // left edge of the slab is the lower.
        double D = std::fabs(gt) * distancia_planta(x[1], y[1], p.x, p.y);
        if (zi < zd) D = -D;
        const bool cajon = es_cajon(v.TipoViga);
        // C is a further drop for types beginning with "C"; for the others it is 0 and the
        // formulas below need no second form.
        const double C = cajon ? std::fabs(gt) * brazo : 0.0;

        const double z = p.z;
        // With z = 100, A = 0.004, D = 0.008, C = 0 and a seating of 0.03, the right top is at
        // 99.958 and the left one at 99.974.
        const double top_der = z - A - D - C - ap.AsientoSuperior;
        const double top_izq = z - A + D - C - ap.AsientoSuperior;
        // Distance from the top level down to the bottom level: lower seating, bearing height in
        // metres and, for types with "C", the term C once more. A 50 mm bearing on 0.03 m gives
        // 0.08.
        const double baja = ap.AsientoInferior + (cajon ? C : 0.0) + ap.AlturaBruta / 1000.0;
        // Index of the left and right entries at this support.
        const int sup_izq = inicio ? 0 : 2, sup_der = inicio ? 1 : 3;
        // The soffit points run round the outline, left then right at the start and right then
        // left at the end, while the bearing arrays keep left before right at both ends. The two
        // index pairs must not be swapped.
        const int intr_izq = inicio ? 0 : 3, intr_der = inicio ? 1 : 2;
        // Just the level is written here; the plan position of the soffit points is left alone.
        v.PuntosIntrados[intr_izq].z = z + D;
        v.PuntosIntrados[intr_der].z = z - D;
        v.ApoyosSuperiores[sup_der] = {x[0], y[0], top_der};
        v.ApoyosSuperiores[sup_izq] = {x[1], y[1], top_izq};
        v.ApoyosInferiores[sup_der].z = top_der - baja;
        v.ApoyosInferiores[sup_izq].z = top_izq - baja;
      }
    }
  }
}

// The name must match the copies made by step 11 of LeeDatosTablero, such as "Vano1Viga2Sec1", so
// those have to exist first. A beam holds a single section object, which this call reuses
// whichever section is asked for.
void TTablero::LeeSeccionViga(int vano, int viga, bool centroide, int seccion) {
  TViga& v = Viga(vano, viga);
  prepara_seccion(v);
  v.Seccion->nombre_archivo = "Vano" + num(vano) + "Viga" + num(viga) + "Sec" + num(seccion);
  v.Seccion->LeeArchivoSec(centroide, "", false, true);
}

// The steps depend on one another. The counts of step 3 size the arrays and limit the loops, steps
// 6 to 11 give CalculaApoyos its points, edges, orientations and beam types, and the section files
// must be copied before the first sections are read. A new step belongs after whatever it reads.
void TTablero::LeeDatosTablero(bool leer_materiales, bool centroide) {
  int n = 0;
  TCampos c;

  // 1-2. Beam type flags and materials.
  LeeTipoViga();
  if (leer_materiales) LeeMateriales();

  // 3. Title, spans and divisions, checked before anything is sized by them.
  bool con_datos_generales = false;
  lee_datos_generales(Titulo, NumVanos, DivisionesVano, &con_datos_generales);
  // The spans and divisions are checked here, before either is used to size an array.
  const int num_secciones = secciones_tablero_vigas(NumVanos, DivisionesVano, Archivo);
  if (con_datos_generales) AbscisasApoyos.assign(NumVanos + 1, 0.0);

  // 4. Beam seating length.
  {
    LecturaArchivo l(Archivo);
    cabecera("**ENTREGA_VIGAS", l.f, kLogZir);
    const std::string linea = lee_campos(l.f, n, c);
    lee_real(c[1], EntregaVigas,
             "Error Leyendo la Entrega de las vigas en **ENTREGA_VIGAS. Linea: " + linea);
  }

  // 5. Deck seating.
  {
    std::array<double, 2> entrega{};
    lee_entrega_tablero(entrega);
    Losa->EntregaInicio = entrega[0];
    Losa->EntregaFin = entrega[1];
  }

  // 6. Slab, beams and bearings.
  {
    const std::string cab = "**DEFINICION_TABLERO_VIGAS";
    LecturaArchivo l(Archivo);
    cabecera(cab, l.f, kLogZir);
    std::string linea = lee_campos(l.f, n, c);
    TLosaV& losa = *Losa;
    lee_real(c[1], losa.VoladizoMinDerecho,
             "Error al leer el Voladizo Mínimo Derecho en " + cab + ". Linea:" + linea);
    lee_real(c[2], losa.VoladizoMinIzquierdo,
             "Error al leer el Voladizo Mínimo Izquierdo en " + cab + ". Linea:" + linea);
    lee_real(c[3], losa.EspesorMinimo,
             "Error al leer el espesor mínimo de la losa en " + cab + ". Linea:" + linea);
    bool ok = false;
    lee_real_flag(c[4], losa.EspesorSegundo, ok);
    // The second thickness is optional: an unreadable field takes the minimum thickness, which
    // must therefore be read before it.
    if (!ok) losa.EspesorSegundo = losa.EspesorMinimo;

    VigasPorVano.assign(NumVanos + 1, 0);
    for (int i = 1; i <= NumVanos; ++i) {
      linea = lee_campos(l.f, n, c);
      int vigas = 0;
      lee_entero(c[1], vigas, "Error Leyendo el número de Vigas. Linea: " + linea);
      // The count is checked before the loops because a row of Vigas has a fixed size.
      comprueba_cuenta_vigas("Número de vigas del vano " + num(i), vigas, 1, kMaxVigasVano, cab,
                             Archivo);
      VigasPorVano[i] = vigas;
      // Reading the deck again replaces these objects, so a reference obtained earlier from Viga()
      // is no longer valid afterwards.
      for (int j = 1; j <= vigas; ++j) Vigas[i][j] = std::make_unique<TViga>();
      for (int j = 1; j <= vigas; ++j) {
        // This opens its own reader, so the place of `l` in the deck block and the fields in `c`
        // are kept. All the beams of a span get the same bearing data.
        lee_apoyo_definitivo(Vigas[i][j]->ApoyoInicio, i, 1);
        lee_apoyo_definitivo(Vigas[i][j]->ApoyoFin, i, 2);
      }
      const std::string msg = "Error Leyendo la excentricidad inicial del al viga. Linea: " + linea;
      for (int j = 1; j <= vigas; ++j) {
        TViga& v = *Vigas[i][j];
        lee_real(c[2], v.Excentricidad1, msg);
        lee_real(c[3], v.Excentricidad2, msg);
        // The signs are imposed whatever the file says: 0.3 and 0.3 are kept as 0.3 and -0.3.
        v.Excentricidad1 = std::fabs(v.Excentricidad1);
        v.Excentricidad2 = -std::fabs(v.Excentricidad2);
        v.EntregaInicio = v.EntregaFin = EntregaVigas;
        // The fourth field belongs to the span, so it is taken once, with the first beam. A line
        // without it leaves ValorVano unchanged, and one that cannot be read stores -1000.
        if (j == 1 && n >= 4) {
          bool ok4 = false;
          lee_real_flag(c[4], ValorVano[i], ok4);
          if (!ok4) ValorVano[i] = -1000.0;
        }
      }
    }
    // This is the line after those of the spans, the same one that lee_continuidad_tablero looks
    // for.
    lee_campos(l.f, n, c);
    FlagC = n >= 1 && empieza_por_letra(c[1], 'C', 'c') ? 1 : 0;
  }

  // 7. Beam end points.
  {
    TArchivoTexto f;
    abre_lectura_zir(f, Base + ".RE3");
    cabecera(".", f, kLogZir);
    for (int i = 1; i <= NumVanos; ++i) {
      // Each span has a line of its own ahead of its beams, so the lines must be taken span by
      // span with the beam counts of step 6.
      f.salta_linea();
      for (int j = 1; j <= VigasPorVano[i]; ++j) {
        TViga& v = *Vigas[i][j];
        const std::string linea = lee_campos(f, n, c);
        lee_real(c[2], v.PkInicio, "Error leyendo el Pk inicial. Linea: " + linea);
        lee_real(c[3], v.PuntoInicio.x, "Error leyendo la coordenada x. Linea: " + linea);
        lee_real(c[4], v.PuntoInicio.y, "Error leyendo la coordenada y. Linea: " + linea);
        lee_real(c[5], v.PuntoInicio.z, "Error leyendo la coordenada z. Linea: " + linea);
        lee_real(c[6], v.PkFin, "Error leyendo el Pk final. Linea: " + linea);
        lee_real(c[7], v.PuntoFin.x, "Error leyendo la coordenada x. Linea: " + linea);
        lee_real(c[8], v.PuntoFin.y, "Error leyendo la coordenada y. Linea: " + linea);
        lee_real(c[9], v.PuntoFin.z, "Error leyendo la coordenada z. Linea: " + linea);
      }
    }
    f.cierra();
  }

  // 8. Edges of the slab.
  TLosaV& losa = *Losa;
  // The edge files are generated when either is missing; if both exist they are read as they
  // stand, even after a change in the deck data.
  if (!existe_archivo_zir(Base + ".BOR") || !existe_archivo_zir(Base + ".BOR.RECTO"))
    genera_bordes_tablero(NumVanos, DivisionesVano);
  lee_bordes_tablero(losa, Base, NumVanos, DivisionesVano);

  // 9. Traced axis.
  {
    // One entry more than the sections, so that k counts from 1 here as it does in the file loop.
    losa.PuntosEjeTrazado.assign(num_secciones + 1, {});
    losa.PkEjeTrazado.assign(num_secciones + 1, 0.0);
    TArchivoTexto f;
    abre_lectura_zir(f, Base + ".EJETRZ");
    cabecera(".", f, kLogZir);
    for (int k = 1; k <= num_secciones; ++k) {
      const std::string linea = lee_campos(f, n, c);
      TCoordenadaR& p = losa.PuntosEjeTrazado[k];
      lee_real(c[2], losa.PkEjeTrazado[k],
               "Error leyendo el Pk del eje en archivo .EJETRZ. Linea: " + linea);
      lee_real(c[3], p.x, "Error leyendo la coordenada x en archivo .EJETRZ. Linea: " + linea);
      lee_real(c[4], p.y, "Error leyendo la coordenada y en archivo .EJETRZ. Linea: " + linea);
      // The level is the sixth field; the fifth is not read.
      lee_real(c[6], p.z, "Error leyendo la coordenada z en archivo .EJETRZ. Linea: " + linea);
    }
    f.cierra();
  }

  // 10. Plan setting-out of the sections.
  {
    losa.Azimut.assign(num_secciones + 1, 0.0);
    losa.Orientacion.assign(num_secciones + 1, 0.0);
    losa.AnchoEsviado.assign(num_secciones + 1, 0.0);
    losa.AnchoRecto.assign(num_secciones + 1, 0.0);
    TArchivoTexto f;
    abre_lectura_zir(f, Base + ".RE1");
    cabecera("**REPLANTEO_EN_PLANTA", f, kLogZir);
    for (int k = 1; k <= num_secciones; ++k) {
      const std::string linea = lee_campos(f, n, c);
      lee_real(c[5], losa.Azimut[k], "Error leyendo el azimut en archivo .RE1. Linea: " + linea);
      lee_real(c[6], losa.Orientacion[k],
               "Error leyendo la orientacion en archivo .RE1. Linea: " + linea);
      lee_real(c[7], losa.AnchoEsviado[k],
               "Error leyendo el ancho esviado en archivo .RE1. Linea: " + linea);
      // The angles are in gradians, 200 to pi radians. When azimuth and orientation differ by 100
      // the cosine is 1 and both widths agree; a difference of 50 makes a skew width of 10 m a
      // right width of 7.071 m.
      losa.AnchoRecto[k] =
          std::cos((100.0 - (losa.Azimut[k] - losa.Orientacion[k])) * kPi / 200.0) *
          losa.AnchoEsviado[k];
    }
    f.cierra();
  }

  // 11. Beam sections: the section files of the beam types, copied for every
  // beam and section.
  for (int i = 1; i <= NumVanos; ++i)
    for (int j = 1; j <= VigasPorVano[i]; ++j) {
      // Every beam gets its section object here, before any file is read into it.
      Vigas[i][j]->Divisiones = DivisionesVano;
      prepara_seccion(*Vigas[i][j]);
    }
  {
    const std::string& cab = kCabeceraSecciones;
    const std::string carpeta = CarpetaProyecto + "SECCIONES\\";
    LecturaArchivo l(Archivo);
    cabecera(cab, l.f, kLogZir);
    // A line of an invalid section type is told once for all the lines alike.
    AvisosAgrupados tipos_no_validos;
    for (int i = 1; i <= NumVanos; ++i) {
      std::string linea = lee_campos(l.f, n, c);
      int lineas = 0;
      lee_entero(c[1], lineas,
                 "Error Leyendo el número de lineas de def de las secciones en " + cab +
                     ". Linea: " + linea);
      // A line gives a type to a range of beams and sections: a span never needs more lines than
      // it has beam sections, each with a line of its own.
      const int secciones_viga = DivisionesVano + 1;
      // With 5 beams and 10 divisions the limit is 5 * 11 = 55 lines. Zero lines is accepted.
      comprueba_cuenta_vigas("Número de líneas de definición del vano " + num(i), lineas, 0,
                             static_cast<long long>(VigasPorVano[i]) * secciones_viga, cab,
                             Archivo);
      for (int d = 1; d <= lineas; ++d) {
        linea = lee_campos(l.f, n, c);
        bool ok_vigas = false, ok_secciones = false;
        int viga_ini = 0, viga_fin = 0, sec_ini = 0, sec_fin = 0;
        // The arguments take the end of the range before its start.
        lee_rango_tipos(c[1], "|", "a", ok_vigas, viga_fin, viga_ini);
        lee_rango_tipos(c[2], "|", "a", ok_secciones, sec_fin, sec_ini);
        if (!ok_vigas || !ok_secciones) {
          muestra_mensaje("Error Leyendo la Definición de Secciones en " + cab +
                          ". Linea: " + linea);
          // The reading ends here after the message and without an exception: the bearings, the
          // first sections and the pavement thickness are not filled in.
          return;
        }
        if (viga_ini < 1 || viga_fin > kMaxVigasVano)
          detiene_con_mensaje("Vigas fuera de límites en " + cab + " de " + ruta_pantalla(Archivo) +
                              ", vano " + num(i) + " (de 1 a " + num(kMaxVigasVano) +
                              "). Linea: " + linea);
        // A beam of DivisionesVano divisions has one section more: every copy is a file.
        if (sec_ini < 1 || sec_fin > secciones_viga)
          detiene_con_mensaje("Secciones fuera de límites en " + cab + " de " +
                              ruta_pantalla(Archivo) + ", vano " + num(i) + " (de 1 a " +
                              num(secciones_viga) + "). Linea: " + linea);
        int tipo = 0;
        bool ok_tipo = false;
        TCampos partes;
        int np = 0;
        separa_campos(c[3], '|', np, partes);
        // The type number is the last part of the field: "2|5" gives 5, and a field without "|" is
        // read whole.
        lee_entero_flag(partes[np < 1 ? 1 : np], tipo, ok_tipo);
        if (!ok_tipo) {
          muestra_mensaje_agrupado("Tipo de sección no válido",
                                   "Tipo de sección no válido en " + cab + ", vano " + num(i) +
                                       ": no se copian sus secciones. Linea: " + linea);
          // Only this line is passed over; the next ones are still read, so the position in the
          // block is kept.
          continue;
        }
        // The beam definition is read into the first beam and copied to the rest of the span, so
        // all of them share type and bearing separation. CalculaApoyos uses both in step 12. The
        // geometry read along with them is not kept.
        TViga& primera = Viga(i, 1);
        auto geometria = std::make_unique<TGeometriaSeccionesViga>();
        lee_definicion_viga(primera.TipoViga, *geometria, primera.SeparacionApoyos, true);
        for (int j = 2; j <= VigasPorVano[i]; ++j) {
          Vigas[i][j]->TipoViga = primera.TipoViga;
          Vigas[i][j]->SeparacionApoyos = primera.SeparacionApoyos;
        }
        const std::string origen = carpeta + NombreObra + "SecViga" + num(tipo) + ".SEC";
        // Both ranges include their ends: beams 1 to 5 with sections 1 to 11 make 55 files from
        // one source.
        for (int k = viga_ini; k <= viga_fin; ++k)
          for (int s = sec_ini; s <= sec_fin; ++s)
            copia_archivo_zir(
                origen, carpeta + "Vano" + num(i) + "Viga" + num(k) + "Sec" + num(s) + ".SEC");
      }
    }
  }

  // 12-13. Bearings, then the first section of every beam.
  CalculaApoyos();
  // Only section 1 of each beam is loaded here; any other is read by calling LeeSeccionViga with
  // its number.
  for (int i = 1; i <= NumVanos; ++i)
    for (int j = 1; j <= VigasPorVano[i]; ++j) LeeSeccionViga(i, j, centroide, 1);

  // 14. Pavement thickness.
  {
    // The pavement thickness comes from the ".RUd" file and not from the deck's data file, so that
    // file must also exist for the reading to finish.
    LecturaArchivo l(Base + ".RUd");
    cabecera("**ESPESOR_PAVIMENTO", l.f, kLogZir);
    const std::string linea = lee_campos(l.f, n, c);
    lee_real(c[1], losa.EspesorPavimento,
             "Error Leyendo el espesor del Pavimento en **ESPESOR_PAVIMENTO. "
             "Linea: " +
                 linea);
  }
}

}  // namespace bridges::beam

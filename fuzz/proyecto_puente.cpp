// Fuzz target of the readers of the bridge project data file (".CPA"): the input is the project's
// data file "P.CPA" in the entry folder, which is also the project, program and analysis folder (a
// small pot-bearing catalogue "LSTPOTS.DB" is written beside it). Every block reader runs over it
// as the programs call them, each as a request of its own: the title and general data, options,
// structure kind, materials, concrete modulus, rheology, prestress, code, seismic and railway
// switches, deflection and camber options, stiffeners, live-load factors, deck support length,
// construction process, vehicles and loads for the spans read, impact, bearings and soils.
// Whatever a reader leaves read must keep its counts within their tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/cpa_apoyos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/cpa_generales.hpp"
#include "common/cpa_terreno.hpp"
#include "common/lstcondp.hpp"
#include "common/registros_puente.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

// The three pot-bearing tables in the catalogue's layout (common/cpa_apoyos.hpp: 16, 17 and 15
// numbers a row, millimetres), the free row running over two lines.
constexpr std::string_view kCatalogo =
    "Catalogo del fuzz\r\n"
    "**APOYOS_PL\r\n"
    "1000 190 400 20 50 100 75 1000\r\n"
    "180 20 20 25 170 5 15 290\r\n"
    "**APOYOS_PU\r\n"
    "3000 320 520 25 50 420 90 3000 450 300 20 20 25 290 5 15 420\r\n"
    "**APOYOS_PF\r\n"
    "2000 260 380 25 60 300 85 2000 200 240 20 20 25 15 360\r\n";

void comprueba(bool dentro, const std::string& que, int valor) {
  if (!dentro) fuzz::falla(que + " fuera de su tabla: " + entero_a_texto(valor));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const std::string ruta = fuzz::escribe_entrada("P.CPA", datos, n);
  fuzz::escribe_entrada("LSTPOTS.DB", reinterpret_cast<const std::uint8_t*>(kCatalogo.data()),
                        kCatalogo.size());
  ArchivoDatos = ruta;
  ArchivoCpaZir = ruta;
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";
  CarpetaPrograma = fuzz::sistema_entrada();

  std::string titulo;
  int vanos = 1;
  int divisor = 10;
  fuzz::como_peticion([&] { lee_titulo_obra(titulo); });
  fuzz::como_peticion([&] { lee_datos_generales(titulo, vanos, divisor); });

  fuzz::como_peticion([&] {
    std::string archivo_datos, carpeta;
    lee_opciones_cpa(ruta, archivo_datos, carpeta, false, true);
  });
  fuzz::como_peticion([&] {
    int tipo = -1, codigo = 0;
    std::string estado;
    lee_tipo_de_puente(ruta, tipo, codigo, estado);
  });
  fuzz::como_peticion([&] {
    TablaFija<double, 1, 13> valores;
    lee_caracteristicas_materiales(valores);
  });
  fuzz::como_peticion([&] {
    TMaterialesCpa m;
    lee_materiales_cpa(ruta, m);
  });
  fuzz::como_peticion([&] {
    int modelo = 0;
    lee_modelo_Ec(modelo);
  });
  fuzz::como_peticion([&] {
    double r = 0, f = 0, e = 0;
    lee_parametros_reologicos(r, f, e);
  });
  fuzz::como_peticion([&] {
    int valor = 0;
    lee_pretensado("", valor);
  });
  fuzz::como_peticion([&] { lee_normativa_aashto(); });
  fuzz::como_peticion([&] {
    bool sismo = false;
    lee_considera_sismo(sismo);
  });
  fuzz::como_peticion([&] {
    int entero = 0;
    double real = 0;
    std::string texto;
    lee_ffcc("", entero, real, texto);
  });
  fuzz::como_peticion([&] {
    int tipo = 0;
    lee_tipo_puente_flecha(ruta, tipo);
    lee_tipo_via_contraflechas(ruta, tipo);
  });
  fuzz::como_peticion([&] {
    double peso = 0;
    lee_peso_rigidizadores(ruta, "", peso);
  });
  fuzz::como_peticion([&] {
    double sc = 0, carro = 0;
    bool marca = false;
    lee_coeficientes_sobrecargas(ruta, CarpetaProyecto + "ZIR.LOG", sc, carro, marca);
  });
  fuzz::como_peticion([&] {
    std::array<double, 2> entrega{};
    lee_entrega_tablero(entrega);
  });

  {
    auto losa = std::make_unique<proceso_losa>();
    std::array<double, 3> edades{};
    std::string estado;
    fuzz::como_peticion([&] { lee_proceso_constructivo_vigas(*losa, edades, estado); });
    comprueba(losa->num_fases >= 0 && losa->num_fases <= kMaxFasesLosa, "fases",
              losa->num_fases);
    for (int i = 1; i <= losa->num_fases; ++i)
      comprueba(losa->num_bloques[i] >= 0 && losa->num_bloques[i] <= kMaxBloquesFase, "bloques",
                losa->num_bloques[i]);
  }

  {
    auto cargas = std::make_unique<TCargasCpa>();
    int num_camiones = 0;
    camiones carros;
    fuzz::como_peticion([&] { lee_cargas_MX(vanos, *cargas, num_camiones, carros); });
    comprueba(num_camiones >= 0 && num_camiones <= carros.longitud(), "camiones", num_camiones);
    for (int i = 0; i < num_camiones; ++i)
      // -1 axles: a vehicle given as one distributed load.
      comprueba(carros[i].num_ejes >= -1 && carros[i].num_ejes <= kMaxEjesCamion, "ejes",
                carros[i].num_ejes);
    for (int i = 1; i <= kMaxVanosCargas; ++i)
      comprueba(cargas->carros_vano[i] >= 0 && cargas->carros_vano[i] <= kMaxCarrosVano,
                "carros del vano", cargas->carros_vano[i]);
  }

  fuzz::como_peticion([&] {
    std::uint8_t tipo = 0, entero = 0;
    double r1 = 0, r2 = 0;
    lee_impacto(tipo, entero, r1, r2);
  });

  {
    auto apoyos = std::make_unique<TApoyosCpa>();
    fuzz::como_peticion([&] { Lee_Geometria_apoyos(ruta, vanos, *apoyos); });
    for (int i = 1; i <= kMaxApoyos; ++i)
      comprueba(apoyos->num_neoprenos[i] >= 0 && apoyos->num_neoprenos[i] <= kMaxNeoprenosApoyo,
                "neoprenos", apoyos->num_neoprenos[i]);
  }

  {
    auto terrenos = std::make_unique<TTerrenosCpa>();
    int num = 0;
    fuzz::como_peticion([&] { lee_terreno(ruta, num, *terrenos); });
    comprueba(num >= 0 && num <= kMaxTerrenos, "terrenos", num);
    for (int k = 1; k <= num; ++k)
      comprueba((*terrenos)[k].estr >= 0 && (*terrenos)[k].estr <= kMaxEstratos, "estratos",
                (*terrenos)[k].estr);
  }
  return 0;
}

// Every bar drawer of the detailing chain into one drawing: the shared three-position project
// taken through the chain, its positions drawn bent, as schematics, inside a precast panel and in
// section, with point, section and bracket labels and lap-end ticks; the drawing opens with a
// clean audit and renders to a picture that is not blank.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/detailing/acuerdos_barras.hpp"
#include "drawings/detailing/barras_en_corte.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/dibujo_barras_despiece.hpp"
#include "drawings/detailing/dibujo_barras_esquema.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/detailing/marcas_corte_barras.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

class DibujoBarrasConjunto : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    fija_generador_marca_tramo([] { return 2; });
  }
  void TearDown() override {
    fija_generador_marca_tramo({});
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    PruebaDespiece::TearDown();
  }
};

TEST_F(DibujoBarrasConjunto, UnDibujoConCadaDibujanteAbreLimpio) {
  escribe_definicion_despiece();
  genera_replanteo_estribo(1, armaduras);
  genera_despiece_des(1);
  // The project's DXF settings (their layers and text styles head the drawing).
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));

  TArchivoTexto f;
  f.asigna(sistema("barras.ent"));
  ASSERT_TRUE(f.crea());
  Reg_AtribDXF atrib;
  atrib.AlturaTexto = 0.1;
  const auto capa = [&atrib] { atrib.Capa = "CONTORNO"; };

  // Bent from the schedule: the lapped straight bar, the L bar in detail, the stirrup's last bar.
  OpcionesDibujoBarra opciones;
  capa();
  dibuja_posicion_des(f, 1, 1, atrib, 0.0, 0.0, "INT", opciones);
  capa();
  opciones.modo_detalle = true;
  dibuja_posicion_des(f, 2, 1, atrib, 0.0, 3.0, "", opciones);
  capa();
  dibuja_posicion_des_final(f, 3, 1, atrib, 8.0, 3.0, "EXT", opciones);

  // Schematics and the precast panel.
  capa();
  dibuja_esquema_final_ultimo_punto(f, 2, 1, atrib, 0.0, 8.0, "");
  capa();
  dibuja_esquema_inicial_ultimo_punto(f, 1, 1, atrib, 0.0, 12.0, "");
  capa();
  dibuja_esquema_final_primer_punto(f, 3, 1, atrib, 8.0, 8.0, "");
  capa();
  bool arriba = true, izquierda = false, patilla = true, sin_uso = false, flechas = true;
  int tramo = 0;
  double d1 = 90.0, d2 = 270.0;
  dibuja_posicion_des_prefabricado(f, 2, 1, atrib, 12.0, 0.0, 16.0, 0.0, 16.0, 1.0, 12.0, 1.0,
                                   0.05, 0.05, 0.5, 0.5, 0.0, 0.0, "", arriba, izquierda, patilla,
                                   sin_uso, flechas, tramo, d1, d2);

  // In section: both families of the lapped bar behind two faces.
  bool marcas_izquierda = false, f2 = false, sin_descripcion = false, marca_arriba = false;
  const double c = 0.05;
  capa();
  dibuja_barras_en_corte(f, 1, 1, atrib, 0.0, -4.0, 3.0, -4.0, "", c, marcas_izquierda, f2,
                         sin_descripcion, marca_arriba);
  capa();
  marcas_izquierda = true;
  dibuja_barras_en_corte(f, 3, 1, atrib, 6.0, -6.0, 6.0, -3.0, "INT", c, marcas_izquierda, f2,
                         sin_descripcion, marca_arriba);

  // Labels and ticks on their own.
  capa();
  dibuja_marca_posicion_arriba_derecha(f, "12", "0.20", 20.0, 0.0, 0.0, "-1000", "-1000",
                                       "-1000.00", "-1000", atrib, 4, "", 1, "");
  capa();
  dibuja_marca_posicion_abajo_izquierda(f, "16", "0.15", 20.0, -2.0, 0.0, "-1000", "8",
                                        "0.30", "-1000", atrib, 14, "B", 2, "C");
  capa();
  std::string letra;
  bool invierte = false;
  dibuja_marca_posicion_llave(f, "10", "0.25", 20.0, 24.0, -5.0, -5.0, 0.0, "-1000", "-1000",
                              "-1000.00", "-1000", atrib, 5, letra, 2, "", invierte);
  double p = 30.0;
  dibuja_corte_inicio_tramo(p, 0.0, 22.0, 3.0, f, "+");
  dibuja_corte_fin_tramo(p, 0.0, 25.0, 3.0, f, "-");
  f.cierra();

  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, sistema("barras.dxf"));
  completa_archivo_dxf(dxf, sistema("barras.ent"));

  const AuditoriaDxf a = audita_dxf(host("barras.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  // Bars in section and marks give circles, legs and leaders lines, bends arcs, labels texts.
  for (const char* tipo : {"LINE", "CIRCLE", "ARC", "TEXT"}) EXPECT_GT(a.cuenta(tipo), 0) << tipo;

  std::string informe;
  const int distintos = pinta_dxf(host("barras.dxf"), host("barras.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "sin matplotlib";
  EXPECT_GT(distintos, 1000) << informe;
}

}  // namespace

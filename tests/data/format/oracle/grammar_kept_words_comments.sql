SELECT a FROM emp@l1@/*k*/ l2 e WHERE/*k*/ e.obj -- k
 IS/*k*/  NOT/*k*/  OF TYPE/*k*/ (ONLY/*k*/ s./*k*/ty, t2)/*k*/ AND b IS OF (t3) ORDER BY a USING </*k*/ ;/*k*/
DELETE FROM s.emp@/*k*/a@b@ -- k
c WHERE x/*k*/ IS OF/*k*/  TYPE (ty -- k
) /*k*/;
CREATE TABLE /*k*/ t (/*k*/a /*k*/ INT/*k*/, /*k*/ CONSTRAINT fk /*k*/ FOREIGN/*k*/ KEY /*k*/ (a) REFERENCES/*k*/  u (b) ON DELETE CASCADE /*k*/ NOT DEFERRABLE) /*k*/;

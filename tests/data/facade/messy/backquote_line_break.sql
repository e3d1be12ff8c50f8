select `a
b`, `
c` from t
select `d
`
